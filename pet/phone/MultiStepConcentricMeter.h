#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class FillRing;
}

namespace tessel {

// Progress as concentric rings that fill one after another, easing towards the value it is given.
class MultiStepConcentricMeter : public platform::Behaviour {
public:
    // First step first.
    std::vector<platform::Ref<platform::ui::FillRing>> TrackingProgressTargets;
    float currentVisibleFillPercent = 0;
    float targetFillPercent = 0;
    float baseFillSpeed = 2.5f;
    float fillSpeed = 2.5f;
    float lerpDelta = 0;

    // 0 to 1.
    float fillPercent() const { return targetFillPercent; }
    void SetFillPercent(float value);
    // Each ring's fill for the shown value, marked for redrawing.
    void RedrawRings();

protected:
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace tessel
