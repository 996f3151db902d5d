/*
 * Edits a number with a slider and keeps the labels for its ends and current value up to date.
 * Setup configures the slider from the range and the field's type; from then on the change
 * listener refreshes the current label, and NewValue reads the slider. Nothing is set up until the
 * range, the slider and the source value are all present.
 */
#include "toolkit/tweaker/ui/TweakableFieldSlider.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/Entity.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Kettleforge::Tweaker::UI {

using platform::reflection::Box;
using platform::reflection::TypeOf;

namespace {

void Show(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// Cuts toward zero rather than rounding: 7.9 gives "7" and -2.5 gives "-2".
std::string Truncated(float value) {
    return std::to_string(static_cast<int64_t>(std::trunc(value)));
}

}  // namespace

platform::ui::Slider* TweakableFieldSlider::ValueSlider() {
    if (!valueSlider) {
        valueSlider = entity()->GetComponentInChildren<platform::ui::Slider>(true);
        // The listener is added only when the slider is first found, so later calls don't add
        // another.
        if (valueSlider) {
            valueSlider->onValueChanged.Add([this](float value) { ShowCurrentValue(value); }, this);
        }
    }
    return valueSlider.Get();
}

bool TweakableFieldSlider::IsIntegerField() const {
    return sourceValue && sourceValue->IsFieldType(TypeOf<int32_t>());
}

void TweakableFieldSlider::ShowCurrentValue(float value) {
    platform::ui::Slider* slider = ValueSlider();
    const bool whole = slider && slider->WholeNumbers();
    Show(CurrentValueLabel, whole ? Truncated(value) : platform::text::FormatNumber(value, "0.00"));
}

void TweakableFieldSlider::Setup() {
    platform::ui::Slider* slider = ValueSlider();
    if (!range || !slider || !sourceValue) {
        return;
    }
    // Limits and whole-number mode come before the value, so that the value meets this field's
    // settings and not the slider's earlier ones.
    slider->SetMinValue(range->min);
    slider->SetMaxValue(range->max);
    slider->SetWholeNumbers(IsIntegerField() || ForceUseWholeNumbers);
    Box value = sourceValue->Value();
    if (const int32_t* whole = value.As<int32_t>()) {
        slider->SetValue(static_cast<float>(*whole));
    } else if (const float* number = value.As<float>()) {
        slider->SetValue(*number);
    }
    if (IsIntegerField()) {
        Show(MinValueLabel, Truncated(range->min));
        Show(MaxValueLabel, Truncated(range->max));
    } else {
        Show(MinValueLabel, platform::text::FormatNumber(range->min));
        Show(MaxValueLabel, platform::text::FormatNumber(range->max));
    }
    // The label is filled directly, so it is right even if setting the value raised no change
    // event.
    ShowCurrentValue(slider->Value());
}

Box TweakableFieldSlider::NewValue() {
    platform::ui::Slider* slider = ValueSlider();
    if (!slider) {
        return {};
    }
    if (slider->WholeNumbers()) {
        // Halves go to the even neighbour (the default rounding mode).
        return Box::Of<int32_t>(static_cast<int32_t>(std::nearbyint(slider->Value())));
    }
    return Box::Of<float>(slider->Value());
}

}  // namespace Kettleforge::Tweaker::UI
