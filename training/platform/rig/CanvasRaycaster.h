#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/PointerEventData.h"
#include "platform/render/Camera.h"

namespace platform::ui {
class GraphicRaycaster;
}

namespace tessel {

class ControllerRaycaster;

// Hit-tests one world-space canvas along the active controller's ray, through the controller's
// interaction camera, and tells the controller pointers where the ray meets it.
class CanvasRaycaster : public platform::Behaviour {
public:
    // (raycaster, camera, world position of the hit): every frame the canvas is hit.
    static inline platform::PerDevice<platform::Event<CanvasRaycaster*, platform::Camera*, glm::vec3>>
        HitDetected;
    // (raycaster, camera): once, when the canvas stops being hit.
    static inline platform::PerDevice<platform::Event<CanvasRaycaster*, platform::Camera*>> HitLost;

    // Hit-tests through this camera from now on (none switches the raycaster off); the canvas takes it
    // as its event camera.
    void SetCamera(platform::Camera* camera);
    void Toggle();
    bool IsEnabled() const { return Enabled(); }
    platform::Camera* GetCamera() const { return _camera.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    platform::ui::GraphicRaycaster* Raycaster();

    platform::Ref<platform::Camera> _camera;
    platform::Ref<ControllerRaycaster> _controllerRaycaster;
    platform::Ref<platform::ui::GraphicRaycaster> _raycaster;
    std::unique_ptr<platform::events::PointerEventData> _eventData;
    std::vector<platform::events::RaycastResult> _results;
    bool _hitDetected = false;
};

}  // namespace tessel
