/*
 * Maps two independent sliders onto the lower and upper half of one range and shows the results as
 * text. Start subscribes to both, and each change rewrites both outputs.
 */
#include "toolkit/ui/MinMaxSliderController.h"

#include "platform/text/NumberFormat.h"

namespace Kettleforge {

float MinMaxSliderController::Min() const {
    float slider = MinValueSlider ? MinValueSlider->Value() : 0.0f;
    // From 10 to 20 a slider at 0.5 gives 10 + 10 * 0.5 * 0.5 = 12.5.
    return MinValue + (MaxValue - MinValue) * 0.5f * slider;
}

float MinMaxSliderController::Max() const {
    float half = (MaxValue - MinValue) * 0.5f;
    float slider = MaxValueSlider ? MaxValueSlider->Value() : 0.0f;
    // A missing slider counts as 0, which yields the middle of the range.
    return MinValue + half + half * slider;
}

void MinMaxSliderController::UpdateOutput() {
    if (MinOutput) {
        MinOutput->SetText(platform::text::FormatNumber(Min(), "0.##"));
    }
    if (MaxOutput) {
        MaxOutput->SetText(platform::text::FormatNumber(Max(), "0.##"));
    }
}

void MinMaxSliderController::Start() {
    if (MinValueSlider) {
        MinValueSlider->onValueChanged.Add(this, &MinMaxSliderController::OnSliderChanged);
    }
    if (MaxValueSlider) {
        MaxValueSlider->onValueChanged.Add(this, &MinMaxSliderController::OnSliderChanged);
    }
    // Fills the outputs at once, before any slider has changed.
    UpdateOutput();
}

void MinMaxSliderController::OnSliderChanged(float /*value*/) {
    UpdateOutput();
}

}  // namespace Kettleforge
