#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "toolkit/ui/MinMaxSliderComponent.h"

namespace Kettleforge {

// A range control of two handles over one absolute range that keeps the minimum below the
// maximum and shows each value in its indicator.
class MinMaxSlider : public platform::Behaviour {
public:
    platform::Ref<MinMaxSliderComponent> MinSlider;
    platform::Ref<MinMaxSliderComponent> MaxSlider;
    std::string FloatNumberFormat = "0.00";
    float AbsoluteMinimum = 0;
    float AbsoluteMaximum = 1;
    bool UseWholeNumbers = false;
    float StartingMinSliderValue = 0;
    float StartingMaxSliderValue = 1;
    platform::Ref<platform::ui::Text> MinValueIndicator;
    platform::Ref<platform::ui::Text> MaxValueIndicator;

    // The plain number text in whole-number mode, else FloatNumberFormat.
    std::string NumberFormatToUse() const { return UseWholeNumbers ? std::string() : FloatNumberFormat; }

    // Sets both handles up from the fields: the maximum handle first, so a new maximum below the
    // current minimum is refused and the old one kept.
    void Reset();
    float CurrentMin() const;
    float CurrentMax() const;

protected:
    void OnEnable() override { Reset(); }

private:
    void SetUpHandle(MinMaxSliderComponent& handle, const platform::Ref<platform::ui::Text>& indicator,
                     MinMaxRole role) const;
};

}  // namespace Kettleforge
