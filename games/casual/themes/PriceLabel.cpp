/*
 * Shows the price less the progress stored for the item, redrawn by SetPrice and by each
 * ProgressUpdate the label hears of.
 */
#include "games/casual/themes/PriceLabel.h"

namespace tessel {

void PriceLabel::Awake() {
    m_Progress.Listen(
        UserProgress::Shared(), &UserProgress::ProgressUpdate, [this] { Refresh(); }, this);
}

void PriceLabel::SetPrice(const std::string& item, PriceType type, int32_t value) {
    Item = item;
    Price = {type, value};
    Refresh();
}

void PriceLabel::Refresh() {
    if (priceText) {
        // With a price of 3 and a stored progress of 1 the text is "2".
        priceText->SetText(
            std::to_string(Price.value - UserProgress::Current().GetItemPurchaseProgress(Item)));
    }
    if (coinIcon) {
        coinIcon->SetActive(Price.type == PriceType::Coins);
    }
    if (adsIcon) {
        adsIcon->SetActive(Price.type == PriceType::Ads);
    }
}

void PriceLabel::OnDestroy() {
    m_Progress.Cancel();
}

}  // namespace tessel
