#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// Where an advert would be placed between games. No advert is shown: Show does nothing.
class ShowAds : public platform::Behaviour {
public:
    float interval = 30.0f;
    static inline platform::PerDevice<float> lastAdsTime{0.0f};

    void Show() {}
};

}  // namespace tessel
