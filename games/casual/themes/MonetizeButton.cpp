/*
 * Shows either the buy object or the loading one according to the coin balance, and carries out
 * the purchase. SetPrice stores the item and its price, then UpdateButtons chooses through CanBuy;
 * enabling the object, a refused purchase and a ready rewarded advert run the same choice again.
 */
#include "games/casual/themes/MonetizeButton.h"

#include <string>
#include <type_traits>
#include "games/casual/progress/UserProgress.h"

#include "platform/log/Log.h"

namespace tessel {
namespace {

template <typename T>
void SetShown(const platform::Ref<T>& ref, bool shown) {
    if (!ref) {
        return;
    }
    if constexpr (std::is_same_v<T, platform::Entity>) {
        ref->SetActive(shown);
    } else {
        ref->entity()->SetActive(shown);
    }
}

}  // namespace

void MonetizeButton::OnEnable() {
    UpdateButtons();
}

void MonetizeButton::SetPrice(const std::string& item, PriceType type, int32_t value) {
    Item = item;
    Price = {type, value};
    if (priceLabel) {
        priceLabel->SetPrice(item, type, value);
    }
    UpdateButtons();
    // Progress already at the price counts as bought, so listeners must be attached before this
    // call to hear it. A price of 0 with progress 0 raises the event at once.
    if (UserProgress::Current().GetItemPurchaseProgress(Item) >= Price.value) {
        PurchaseComplete.Invoke();
    }
}

bool MonetizeButton::CanBuy() const {
    // Exactly the price is enough: 50 coins buy an item at 50, 49 do not.
    return Price.type == PriceType::Coins && UserProgress::Current().Coins() >= Price.value;
}

void MonetizeButton::UpdateButtons() {
    SetShown(buy, false);
    SetShown(getCoins, false);
    SetShown(watchAds, false);
    SetShown(loading, false);
    if (CanBuy()) {
        SetShown(buy, true);
    } else {
        SetShown(loading, true);
    }
}

void MonetizeButton::Buy() {
    UserProgress& progress = UserProgress::Current();
    // Checked again at the press, since the balance may have changed after the last update.
    if (!CanBuy() || progress.IsItemPurchased(Item)) {
        platform::Log::Info("Not bought: " + Item + " costs " + std::to_string(Price.value) + " coins, " +
                            std::to_string(progress.Coins()) + " held");
        UpdateButtons();
        return;
    }
    progress.SetCoins(progress.Coins() - Price.value);
    PurchaseComplete.Invoke();
}

void MonetizeButton::OnAdvertReady(const std::string& placementId) {
    if (placementId == kRewardedPlacement) {
        UpdateButtons();
    }
}

void MonetizeButton::OnAdvertError(const std::string& message) {
    platform::Log::Error(message);
}

void MonetizeButton::OnAdvertStart(const std::string& /*placementId*/) {}

}  // namespace tessel
