#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform::ui {
class Graphic;
}

namespace Brightwarp::UI {

// Rings that pulse in one after another, each shrinking from two and a half times its size.
class AnimatedRings : public platform::Behaviour {
public:
    static constexpr float kStartScale = 2.5f;
    static constexpr float kPulseSeconds = 3.0f;

    std::vector<platform::Ref<platform::ui::Graphic>> Rings;
    std::vector<platform::Color> RingColors;
    int32_t colorIndex = 0;
    int32_t currentRingIndex = 0;
    bool ringsAnimating = false;

    // Every colour becomes `baseColor`; ignored while the rings already pulse.
    void AnimateRings(const platform::Color& baseColor);
    // A ring shown now stays shown, at its own size.
    void StopAnimateRings();

private:
    void Step();
};

}  // namespace Brightwarp::UI
