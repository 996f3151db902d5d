#include "pet/ui/OrientationLayoutAdjuster.h"

#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace tessel {

OrientationLayoutAdjuster::ScreenAspect OrientationLayoutAdjuster::CurrentScreenAspect() {
    return platform::Screen::Width() >= platform::Screen::Height() ? ScreenAspect::LANDSCAPE
                                                                   : ScreenAspect::PORTRAIT;
}

// A panel on a world-space canvas keeps its size when the screen turns, so the screen's own news
// is heard too; the aspect check keeps the two from laying out twice.
void OrientationLayoutAdjuster::Awake() {
    if (auto* rect = GetComponent<platform::ui::RectTransform>()) {
        m_SizeToken = rect->OnDimensionsChanged.Add([this] { HandleDimensionsChanged(); }, this);
    }
    m_ScreenToken = platform::Screen::OnSizeChanged().Add([this] { HandleDimensionsChanged(); }, this);
}

void OrientationLayoutAdjuster::OnDestroy() {
    if (auto* rect = GetComponent<platform::ui::RectTransform>()) {
        rect->OnDimensionsChanged.Remove(m_SizeToken);
    }
    platform::Screen::OnSizeChanged().Remove(m_ScreenToken);
}

void OrientationLayoutAdjuster::OnEnable() {
    EnablingHook();
}

void OrientationLayoutAdjuster::EnablingHook() {
    lastScreenAspect = CurrentScreenAspect();
}

void OrientationLayoutAdjuster::HandleDimensionsChanged() {
    if (!IsActiveAndEnabled()) {
        return;  // enabling records the aspect afresh
    }
    const ScreenAspect now = CurrentScreenAspect();
    if (now != lastScreenAspect) {
        lastScreenAspect = now;
        AdjustLayoutForAspect(now);
    }
}

}  // namespace tessel
