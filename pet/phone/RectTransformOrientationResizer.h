#pragma once

#include <glm/vec2.hpp>

#include "pet/ui/OrientationLayoutAdjuster.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class RectTransform;
}

namespace tessel {

// A rectangle with one set of edge offsets on an upright phone and another on one lying on its side
// (a square screen counts as lying).
class RectTransformOrientationResizer : public OrientationLayoutAdjuster {
public:
    glm::vec2 OffsetMaxPortrait{0};
    glm::vec2 OffsetMinPortrait{0};
    glm::vec2 OffsetMaxLandscape{0};
    glm::vec2 OffsetMinLandscape{0};

protected:
    void EnablingHook() override;
    void AdjustLayoutForAspect(ScreenAspect aspect) override;

private:
    platform::ui::RectTransform* MyRectTransform();

    platform::Ref<platform::ui::RectTransform> myRectTransform;
};

}  // namespace tessel
