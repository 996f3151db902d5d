#pragma once

#include <string>

#include "games/casual/themes/PriceLabel.h"
#include "games/casual/themes/ThemePreset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace tessel {

// The unlock button of an item: `buy` while the coin balance covers a price in coins, otherwise
// `loading`. Buying takes the price from the balance and raises PurchaseComplete; an item whose
// stored progress already reaches its price completes as soon as its price is set.
//
// Adverts are not offered: `getCoins` and `watchAds` never show, and the advertising notices below
// are connected to nothing.
class MonetizeButton : public platform::Behaviour {
public:
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    platform::Ref<platform::ui::Button> buy;
    platform::Ref<platform::ui::Button> watchAds;
    platform::Ref<platform::ui::Button> getCoins;
    platform::Ref<platform::Entity> loading;
    // Optional: shows what is left of the price set here.
    platform::Ref<PriceLabel> priceLabel;

    std::string Item;
    tessel::Price Price;

    platform::Event<> PurchaseComplete;

    void SetPrice(const std::string& item, PriceType type, int32_t value);
    // Bound to `buy`. A click that the balance does not cover (a stale one, after the balance fell),
    // or one for an item already unlocked, changes nothing.
    void Buy();
    void UpdateButtons();
    bool CanBuy() const;

    // Advertising notices.
    void OnAdvertReady(const std::string& placementId);
    void OnAdvertError(const std::string& message);
    void OnAdvertStart(const std::string& placementId);

protected:
    void OnEnable() override;
};

}  // namespace tessel
