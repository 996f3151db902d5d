#include "training/platform/rig/CanvasRaycaster.h"

#include "platform/ui/Canvas.h"
#include "training/platform/rig/ControllerRaycaster.h"

namespace tessel {

void CanvasRaycaster::Awake() {
    _controllerRaycaster = platform::Ref<ControllerRaycaster>(GetComponent<ControllerRaycaster>());
}

void CanvasRaycaster::Start() {
    SetEnabled(_camera.Get() != nullptr);
}

void CanvasRaycaster::OnEnable() {
    if (ControllerRaycaster* controllerRaycaster = _controllerRaycaster.Get()) {
        controllerRaycaster->SetEnabled(true);
    }
}

void CanvasRaycaster::SetCamera(platform::Camera* camera) {
    _camera = platform::Ref<platform::Camera>(camera);
    if (auto* canvas = GetComponent<platform::ui::Canvas>()) {
        canvas->SetWorldCamera(camera);
    }
    Toggle();
}

void CanvasRaycaster::Toggle() {
    SetEnabled(_camera.Get() != nullptr);
}

}  // namespace tessel
