#pragma once

#include <optional>

#include "toolkit/tweaker/ui/AbstractTweakableFieldTweaker.h"
#include "toolkit/util/MinMaxFloatPair.h"

namespace platform::ui {
class Slider;
}

namespace Kettleforge::Tweaker::UI {

// A number between the range's ends: whole numbers for an integer field (or when forced), with
// optional labels for the ends and the current value.
class TweakableFieldSlider : public AbstractTweakableFieldTweaker {
public:
    const std::optional<MinMaxFloatPair>& Range() const { return range; }
    void SetRange(MinMaxFloatPair value) { range = value; }

    platform::reflection::Box NewValue() override;
    void Setup() override;

    platform::Ref<platform::ui::Text> MinValueLabel;
    platform::Ref<platform::ui::Text> MaxValueLabel;
    platform::Ref<platform::ui::Text> CurrentValueLabel;
    bool ForceUseWholeNumbers = false;

private:
    platform::ui::Slider* ValueSlider();
    bool IsIntegerField() const;
    void ShowCurrentValue(float value);

    platform::Ref<platform::ui::Slider> valueSlider;
    std::optional<MinMaxFloatPair> range;
};

}  // namespace Kettleforge::Tweaker::UI
