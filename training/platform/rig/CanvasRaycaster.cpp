/*
 * Casts a ray from the assigned camera at the canvas every frame and reports the outcome through
 * the HitDetected and HitLost events. SetCamera drives the rest: Toggle creates or drops the
 * pointer event data and switches the behaviour on or off to match. Update relies on both the
 * camera and the event data, and turns itself off when either is gone.
 */
#include "training/platform/rig/CanvasRaycaster.h"

#include <cmath>

#include "platform/events/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "training/platform/rig/ControllerRaycaster.h"

namespace tessel {

void CanvasRaycaster::Awake() {
    _controllerRaycaster = platform::Ref<ControllerRaycaster>(GetComponent<ControllerRaycaster>());
}

void CanvasRaycaster::Start() {
    // Without a camera there is nothing to cast from, so the behaviour stays off until SetCamera
    // turns it on.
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
    if (_camera) {
        _eventData =
            std::make_unique<platform::events::PointerEventData>(platform::events::EventSystem::Current());
        _results.clear();
    } else {
        _eventData.reset();
        _results = {};
    }
    SetEnabled(_camera.Get() != nullptr);
}

platform::ui::GraphicRaycaster* CanvasRaycaster::Raycaster() {
    // Looked up on first use and again on later calls for as long as the reference is empty.
    if (!_raycaster) {
        _raycaster =
            platform::Ref<platform::ui::GraphicRaycaster>(GetComponent<platform::ui::GraphicRaycaster>());
    }
    return _raycaster.Get();
}

void CanvasRaycaster::Update() {
    platform::Camera* camera = _camera.Get();
    if (!camera || !_eventData) {
        SetEnabled(false);
        return;
    }
    platform::ui::GraphicRaycaster* raycaster = Raycaster();
    platform::Camera* eventCamera = raycaster ? raycaster->GetEventCamera() : nullptr;
    // Also covers a missing raycaster, which is why it can be dereferenced below without another
    // check.
    if (!eventCamera) {
        return;
    }
    const glm::vec3 origin = camera->entity()->Position();
    const glm::vec3 forward = camera->entity()->Forward();
    // Distance is measured along world z only: a camera at z = 1 and a canvas at z = 4 give 3,
    // which meets the canvas depth when forward points straight along z.
    const float reach = std::fabs(entity()->Position().z - origin.z);
    const glm::vec3 intersection = origin + forward * reach;
    _eventData->position = glm::vec2(eventCamera->WorldToScreenPoint(intersection));
    // Seen from its own camera the point lies on the camera's forward line: no need to go through the
    // screen and back.
    _eventData->ray = eventCamera == camera ? platform::Ray(origin, forward)
                                            : eventCamera->ScreenPointToRay(_eventData->position);
    _results.clear();
    raycaster->Raycast(*_eventData, _results);
    if (!_results.empty()) {
        const glm::vec3 hit = _results.front().worldPosition;
        _hitDetected = true;
        // A hit position of exactly zero counts as not filled in, and the computed intersection is
        // reported instead.
        HitDetected->Invoke(this, camera, hit == glm::vec3(0.0f) ? intersection : hit);
        _results.clear();
        return;
    }
    // The flag limits HitLost to the first frame without a hit after one or more frames with hits.
    if (_hitDetected) {
        _hitDetected = false;
        HitLost->Invoke(this, camera);
    }
}

}  // namespace tessel
