#pragma once

#include <string>

#include "games/casual/progress/Subscription.h"
#include "games/casual/progress/UserProgress.h"
#include "games/casual/themes/ThemePreset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace tessel {

// What is left to pay for an item, with the coin or the advert mark of its price; kept up to date
// with the progress record while the label lives.
class PriceLabel : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> priceText;
    platform::Ref<platform::Entity> coinIcon;
    platform::Ref<platform::Entity> adsIcon;

    std::string Item;
    tessel::Price Price;

    void SetPrice(const std::string& item, PriceType type, int32_t value);
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Subscription<UserProgress> m_Progress;
};

}  // namespace tessel
