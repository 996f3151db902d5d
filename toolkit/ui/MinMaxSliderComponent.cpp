/*
 * Checks a handle's value change in Set before the base slider takes it. The input becomes a real
 * value, which is compared with the real value of the other handle, found through the parent pair.
 * Only a change that passes reaches the indicator and Slider::Set.
 */
#include "toolkit/ui/MinMaxSliderComponent.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/math/Rounding.h"
#include "platform/text/NumberFormat.h"
#include "toolkit/ui/MinMaxSlider.h"

namespace Kettleforge {

float MinMaxSliderComponent::RealValue() const {
    return role == MinMaxRole::Max ? MaxValue() - Value() + MinValue() : Value();
}

MinMaxSlider* MinMaxSliderComponent::ParentSlider() {
    if (!parentSlider && entity()) {
        parentSlider = entity()->GetComponentInParent<MinMaxSlider>();
    }
    return parentSlider.Get();
}

float MinMaxSliderComponent::ToSliderValue(float realValue) const {
    return role == MinMaxRole::Max ? MaxValue() - realValue + MinValue() : realValue;
}

float MinMaxSliderComponent::CandidateRealValue(float input) const {
    float low = std::min(MinValue(), MaxValue());
    float high = std::max(MinValue(), MaxValue());
    // Clamping comes before inverting and rounding. In whole numbers over 0 to 11, the maximum
    // handle at 4.5 gives 6.5, rounded to 6.
    float candidate = ToSliderValue(std::clamp(input, low, high));
    return WholeNumbers() ? platform::math::RoundToEven(candidate) : candidate;
}

void MinMaxSliderComponent::Set(float input, bool notify) {
    MinMaxSlider* parent = ParentSlider();
    // Without a pair there is nothing to compare with, so the handle acts as a plain slider.
    if (!parent) {
        Slider::Set(input, notify);
        return;
    }
    float candidate = CandidateRealValue(input);
    MinMaxSliderComponent* other =
        parent->MinSlider.Get() == this ? parent->MaxSlider.Get() : parent->MinSlider.Get();
    if (other && other != this) {
        float otherReal = other->RealValue();
        // Equality fails both ways, so the two values can never meet.
        bool keepsOrder = role == MinMaxRole::Min ? candidate < otherReal : candidate > otherReal;
        if (!keepsOrder) {
            return;
        }
    }
    if (ValueIndicator) {
        ValueIndicator->SetText(platform::text::FormatNumber(candidate, parent->NumberFormatToUse()));
    }
    // In whole numbers the handle takes exactly the checked value; rounding the inverted input
    // instead could land one off it when the range's ends add up to an odd number.
    Slider::Set(WholeNumbers() ? ToSliderValue(candidate) : input, notify);
}

}  // namespace Kettleforge
