#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Kettleforge {

class MinMaxSlider;

enum class MinMaxRole : int32_t { Min = 0, Max = 1 };

// One handle of a MinMaxSlider. The maximum handle is inverted: its real value is the slider's
// maximum - its value + the slider's minimum, so the handle at the slider's minimum stands for the
// top of the range. Every value change (by the user, by code, or by the re-clamp after a range
// change) must keep the minimum strictly below the maximum; a change that would not is dropped.
class MinMaxSliderComponent : public platform::ui::Slider {
public:
    platform::Ref<platform::ui::Text> ValueIndicator;
    MinMaxRole role = MinMaxRole::Min;

    // The value the handle stands for in the pair's range.
    float RealValue() const;
    // Sets the handle, through the same checks, without notifying value listeners.
    void SetCurrent(float value) { Set(value, false); }
    // The MinMaxSlider among the component's parents (looked up on first use and kept).
    MinMaxSlider* ParentSlider();

protected:
    void Set(float input, bool notify) override;

private:
    // The real value the slider would take for `input`: clamped, inverted for the maximum handle and,
    // in whole-number mode, rounded half to even.
    float CandidateRealValue(float input) const;
    float ToSliderValue(float realValue) const;

    platform::Ref<MinMaxSlider> parentSlider;
};

}  // namespace Kettleforge
