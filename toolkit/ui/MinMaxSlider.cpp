/*
 * Copies the pair's settings into both handles, gives them their starting values and reads the
 * current range back from them.
 */
#include "toolkit/ui/MinMaxSlider.h"

namespace Kettleforge {

void MinMaxSlider::SetUpHandle(MinMaxSliderComponent& handle,
                               const platform::Ref<platform::ui::Text>& indicator, MinMaxRole role) const {
    handle.SetMinValue(AbsoluteMinimum);
    handle.SetMaxValue(AbsoluteMaximum);
    handle.SetWholeNumbers(UseWholeNumbers);
    handle.ValueIndicator = indicator;
    handle.role = role;
}

void MinMaxSlider::Reset() {
    if (!MinSlider || !MaxSlider) {
        return;
    }
    SetUpHandle(*MaxSlider, MaxValueIndicator, MinMaxRole::Max);
    SetUpHandle(*MinSlider, MinValueIndicator, MinMaxRole::Min);
    // The maximum handle runs backwards, so its start is mirrored: in 0 to 10 a start of 6 puts it
    // at 10 - 6 + 0 = 4, and CurrentMax turns that 4 back into 6.
    MaxSlider->SetValue(AbsoluteMaximum - StartingMaxSliderValue + AbsoluteMinimum);
    MinSlider->SetValue(StartingMinSliderValue);
}

float MinMaxSlider::CurrentMin() const {
    return MinSlider ? MinSlider->Value() : AbsoluteMinimum;
}

float MinMaxSlider::CurrentMax() const {
    return MaxSlider ? AbsoluteMaximum - MaxSlider->Value() + MaxSlider->MinValue() : AbsoluteMaximum;
}

}  // namespace Kettleforge
