#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Kettleforge {

// Two plain sliders (each 0 to 1) that split a range: the minimum slider covers its lower half, the
// maximum slider its upper half. Both values are shown in their outputs.
class MinMaxSliderController : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Slider> MinValueSlider;
    platform::Ref<platform::ui::Slider> MaxValueSlider;
    platform::Ref<platform::ui::Text> MinOutput;
    platform::Ref<platform::ui::Text> MaxOutput;
    float MinValue = 0;
    float MaxValue = 1;

    float Min() const;
    float Max() const;
    void UpdateOutput();

protected:
    void Start() override;

private:
    void OnSliderChanged(float value);
};

}  // namespace Kettleforge
