#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Collider;
class Entity;
}  // namespace platform

namespace tessel {

// Spins an object about its up axis: slowly by itself, or by hand while the trigger is held, from
// the horizontal position the caller feeds it; on release it eases back to its own slow spin.
class WorldDragRotate : public platform::Behaviour {
public:
    enum class RotationState : int32_t { AUTO = 0, MANUAL = 1, STOP = 2 };

    // How near each frame's spin comes to the automatic speed.
    static constexpr float kApproachPerFrame = 0.05f;

    platform::Ref<platform::Collider> m_Collider;
    platform::Ref<platform::Entity> m_RotationTransform;
    // Degrees per frame.
    float AutoRotationSpeed = 0.1f;

    RotationState Rotation() const { return m_rotationState; }
    void SetRotation(RotationState state) { m_rotationState = state; }
    void SetMousePosition(float x) { currentPoint = x; }
    float CurrentAxis() const { return m_currAxis; }

protected:
    void Start() override;
    void Update() override;

private:
    void ApproachAutoSpeed();

    RotationState m_rotationState = RotationState::AUTO;
    float m_prevAxis = 0.0f;
    float m_currAxis = 0.5f;
    float m_direction = 1.0f;
    float lastPoint = 0.0f;
    float currentPoint = 0.0f;
};

}  // namespace tessel
