#include "pet/ui/OrientationLayoutAdjuster.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace tessel {

OrientationLayoutAdjuster::ScreenAspect OrientationLayoutAdjuster::CurrentScreenAspect() {
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) {
        return ScreenAspect::LANDSCAPE;
    }
    return camera->ScreenWidth() >= camera->ScreenHeight() ? ScreenAspect::LANDSCAPE : ScreenAspect::PORTRAIT;
}

void OrientationLayoutAdjuster::Awake() {
    if (auto* rect = GetComponent<platform::ui::RectTransform>()) {
        m_SizeToken = rect->OnDimensionsChanged.Add([this] { HandleDimensionsChanged(); }, this);
    }
}

void OrientationLayoutAdjuster::OnDestroy() {
    if (auto* rect = GetComponent<platform::ui::RectTransform>()) {
        rect->OnDimensionsChanged.Remove(m_SizeToken);
    }
}

void OrientationLayoutAdjuster::OnEnable() {
    EnablingHook();
}

void OrientationLayoutAdjuster::EnablingHook() {
    lastScreenAspect = CurrentScreenAspect();
}

void OrientationLayoutAdjuster::HandleDimensionsChanged() {
    const ScreenAspect now = CurrentScreenAspect();
    if (now != lastScreenAspect) {
        lastScreenAspect = now;
        AdjustLayoutForAspect(now);
    }
}

}  // namespace tessel
