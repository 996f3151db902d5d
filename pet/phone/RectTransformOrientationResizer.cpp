/*
 * Applies one of two pairs of edge offsets to its rectangle. On enabling, the base class's hook
 * runs first and the current aspect is then applied at once, without waiting for a change. The
 * rectangle is looked up on first use, and nothing happens without one.
 */
#include "pet/phone/RectTransformOrientationResizer.h"

#include "platform/ui/RectTransform.h"

namespace tessel {

platform::ui::RectTransform* RectTransformOrientationResizer::MyRectTransform() {
    if (!myRectTransform) {
        myRectTransform = GetComponent<platform::ui::RectTransform>();
    }
    return myRectTransform.Get();
}

void RectTransformOrientationResizer::EnablingHook() {
    OrientationLayoutAdjuster::EnablingHook();
    AdjustLayoutForAspect(CurrentScreenAspect());
}

void RectTransformOrientationResizer::AdjustLayoutForAspect(ScreenAspect aspect) {
    platform::ui::RectTransform* rect = MyRectTransform();
    if (!rect) {
        return;
    }
    // Whatever is not PORTRAIT takes the landscape pair.
    const bool portrait = aspect == ScreenAspect::PORTRAIT;
    rect->SetOffsetMax(portrait ? OffsetMaxPortrait : OffsetMaxLandscape);
    rect->SetOffsetMin(portrait ? OffsetMinPortrait : OffsetMinLandscape);
}

}  // namespace tessel
