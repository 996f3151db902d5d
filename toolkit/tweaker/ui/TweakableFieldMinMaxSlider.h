#pragma once

#include <optional>

#include "toolkit/tweaker/ui/AbstractTweakableFieldTweaker.h"
#include "toolkit/util/MinMaxFloatPair.h"

namespace Kettleforge {
class MinMaxSlider;
}

namespace Kettleforge::Tweaker::UI {

// A MinMaxFloatPair edited with the two handles of a min-max slider inside the range.
class TweakableFieldMinMaxSlider : public AbstractTweakableFieldTweaker {
public:
    const std::optional<MinMaxFloatPair>& Range() const { return range; }
    void SetRange(MinMaxFloatPair value) { range = value; }

    platform::reflection::Box NewValue() override;
    void Setup() override;

    bool ForceUseWholeNumbers = false;

protected:
    void OnDisable() override;

private:
    MinMaxSlider* DoubleSlider();

    platform::Ref<MinMaxSlider> doubleSlider;
    std::optional<MinMaxFloatPair> range;
};

}  // namespace Kettleforge::Tweaker::UI
