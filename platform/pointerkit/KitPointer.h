#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/pointerkit/PointerKit.h"
#include "platform/render/Camera.h"

namespace platform::pointerkit {

// A pointer of the kit: it computes its ray by raycast mode and shows where it hits. The trigger is
// read from the kit's hooks, or scripted with SetTrigger when no hook is set.
class KitPointer : public Behaviour {
public:
    RaycastMode raycastMode = RaycastMode::Direct;
    // Where the Direct and Hybrid rays start (defaults to the pointer's own entity).
    Ref<Entity> rayTransform;
    // The camera of the Camera and Mouse modes; it may be disabled.
    Ref<Camera> eventCamera;
    glm::vec2 mousePosition{0};
    float maxLength = 10;

    Ray GetRay() const;

    bool TriggerDown() const;
    bool TriggerHeld() const;
    bool TriggerUp() const;
    // Scripted trigger state (used without trigger hooks): held or not this frame.
    void SetTrigger(bool held);

    // Where the last frame's ray ended: at the hit, or at maxLength.
    bool IsHitting() const { return m_Hitting; }
    glm::vec3 EndPoint() const { return m_EndPoint; }
    void ShowHit(bool hitting, glm::vec3 point);

    // The pointer the kit's module uses: the one enabled last that is still enabled.
    static KitPointer* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static inline PerDevice<std::vector<Ref<KitPointer>>> Pointers;

    bool m_Held = false;
    bool m_WasHeld = false;
    bool m_HeldThisFrame = false;
    bool m_Hitting = false;
    glm::vec3 m_EndPoint{0};
};

// A laser beam from a controller.
class LaserPointer : public KitPointer {
public:
    LaserPointer() { raycastMode = RaycastMode::Direct; }
    bool beamVisible = true;
};

// A gaze reticle that sits where the head (or the hybrid ray) points, scaled with distance.
class GazePointer : public KitPointer {
public:
    GazePointer() { raycastMode = RaycastMode::Camera; }
    float reticleScale = 0.02f;
    // The reticle's size at its current distance.
    float ReticleSize() const;
};

}  // namespace platform::pointerkit
