#include "toolkit/tweaker/ui/TweakableFieldMinMaxSlider.h"

#include "platform/core/Entity.h"
#include "toolkit/ui/MinMaxSlider.h"

namespace Kettleforge::Tweaker::UI {

using platform::reflection::Box;

MinMaxSlider* TweakableFieldMinMaxSlider::DoubleSlider() {
    if (!doubleSlider) {
        doubleSlider = entity()->GetComponentInChildren<MinMaxSlider>(true);
    }
    return doubleSlider.Get();
}

void TweakableFieldMinMaxSlider::Setup() {
    MinMaxSlider* slider = DoubleSlider();
    if (!range || !slider || !sourceValue) {
        return;
    }
    slider->AbsoluteMinimum = range->min;
    slider->AbsoluteMaximum = range->max;
    slider->UseWholeNumbers = ForceUseWholeNumbers;
    const Box value = sourceValue->Value();
    if (const MinMaxFloatPair* pair = value.As<MinMaxFloatPair>()) {
        slider->StartingMinSliderValue = pair->min;
        slider->StartingMaxSliderValue = pair->max;
    }
    slider->Reset();
}

void TweakableFieldMinMaxSlider::OnDisable() {
    AbstractTweakableFieldTweaker::OnDisable();
    // The slider goes back to its starting values whenever it is enabled again; what was committed
    // must be what it shows then, or the next commit would write the old values back.
    if (MinMaxSlider* slider = DoubleSlider()) {
        slider->StartingMinSliderValue = slider->CurrentMin();
        slider->StartingMaxSliderValue = slider->CurrentMax();
    }
}

Box TweakableFieldMinMaxSlider::NewValue() {
    MinMaxSlider* slider = DoubleSlider();
    if (!slider) {
        return {};
    }
    return Box::Of(MinMaxFloatPair(slider->CurrentMin(), slider->CurrentMax()));
}

}  // namespace Kettleforge::Tweaker::UI
