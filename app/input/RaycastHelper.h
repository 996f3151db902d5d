#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/math/Ray.h"

namespace platform {
class Entity;
namespace pointerkit {
class KitInputModule;
}
}  // namespace platform

namespace tessel {

// The pointer's rays and the two questions asked everywhere: is the pointer over an interface
// object, and is it dragging.
class RaycastHelper : public platform::Behaviour {
public:
    static inline platform::PerDevice<platform::Ref<RaycastHelper>> _singleton;
    // The pointer follows the mouse (editor).
    static inline platform::PerDevice<bool> UseMouse;

    // Source of the direct ray: the active hand anchor, the laser or the main camera.
    platform::Ref<platform::Entity> rayTransform;
    bool m_UseMouse = false;

    static RaycastHelper* singleton();

    // The current pointer's ray.
    static platform::Ray GetRay();
    platform::Ray GetDirectRay() const;
    platform::Ray GetCameraRay() const;
    void PositionObjectInFrontOfRaySource(platform::Entity* object, float distance) const;

    // False while the pointer kit's module does not exist or has no pointer event yet.
    static bool IsPointerOverUIObject();
    static bool IsDragging();

    // The pointer kit's input module, found and cached on first need.
    static platform::pointerkit::KitInputModule* InputModule();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    // Before the event system, so the mouse pointer aims where the mouse is this frame.
    int ExecutionOrder() const override { return -550; }

private:
    platform::Ref<platform::Entity> m_LoggedEnter;
    static inline platform::PerDevice<platform::Ref<platform::pointerkit::KitInputModule>> gModule;
};

}  // namespace tessel
