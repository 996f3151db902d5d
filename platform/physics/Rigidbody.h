#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/core/Component.h"

class btRigidBody;
class btCompoundShape;

namespace platform {

class Collider;

enum class ForceMode {
    Force,           // mass-dependent, spread over one physics step
    Acceleration,    // mass-independent, spread over one physics step
    Impulse,         // mass-dependent, at once
    VelocityChange,  // mass-independent, at once
};

// Axes a body may not move or turn along; combine with |.
enum RigidbodyConstraints : int32_t {
    RigidbodyConstraintsNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

enum class CollisionDetectionMode { Discrete, Continuous };

// A body driven by the physics step: the solid colliders on its entity and below it form its shape.
// Dynamic bodies move the entity after each step; kinematic bodies follow the entity and push
// dynamic ones. Values set before the first step are applied when the body enters the world.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return m_Mass; }
    void SetMass(float mass);
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic);
    float Drag() const { return m_Drag; }
    void SetDrag(float drag) { m_Drag = drag < 0 ? 0 : drag; }
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag) { m_AngularDrag = drag < 0 ? 0 : drag; }
    int32_t Constraints() const { return m_Constraints; }
    void SetConstraints(int32_t constraints);
    // Off: the body neither collides nor reports contacts (it still moves).
    bool DetectCollisions() const { return m_DetectCollisions; }
    void SetDetectCollisions(bool detect) { m_DetectCollisions = detect; }
    CollisionDetectionMode GetCollisionDetectionMode() const { return m_DetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { m_DetectionMode = mode; }

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(const glm::vec3& velocity);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // Moves the body (and its entity) to a pose at once.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);
    glm::vec3 Position() const;
    glm::quat Rotation() const;

    bool IsLive() const;
    btRigidBody* Body() const { return m_Body.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    struct Part {
        const void* shape;
        glm::vec3 position;
        glm::quat rotation;
        bool operator==(const Part&) const = default;
    };

    void Unregister();
    void ApplySettings();
    void ApplyPendingMotion();

    float m_Mass = 1.0f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    int32_t m_Constraints = RigidbodyConstraintsNone;
    bool m_DetectCollisions = true;
    CollisionDetectionMode m_DetectionMode = CollisionDetectionMode::Discrete;

    // Motion asked for before the body exists.
    glm::vec3 m_PendingVelocity{0.0f};
    glm::vec3 m_PendingAngularVelocity{0.0f};
    glm::vec3 m_PendingForce{0.0f};
    glm::vec3 m_PendingTorque{0.0f};
    bool m_PendingSleep = false;

    bool m_Registered = false;
    bool m_InWorld = false;
    int m_InWorldMask = 0;
    std::unique_ptr<btCompoundShape> m_Compound;
    std::unique_ptr<btRigidBody> m_Body;
    std::vector<Part> m_Parts;
    std::vector<Collider*> m_PartColliders;
    // The pose written to the entity after the last step; another pose means the entity was moved.
    glm::vec3 m_VelocityBeforeStep{0.0f};
    glm::vec3 m_WrittenPosition{0.0f};
    glm::quat m_WrittenRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform
