/*
 * Keeps a body's settings and requested motion in plain members and mirrors them into a Bullet
 * body once one exists. SetMass and its neighbours store the value and then call ApplySettings,
 * which returns early without a body, so they work in either state. Velocities reach Bullet at
 * once, while forces and torques add up until ApplyPendingMotion hands them over and clears them.
 * Registration with the physics world begins in Awake and ends in Unregister.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

using namespace bullet;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    Unregister();
}

void Rigidbody::Awake() {
    if (Device* device = GetDevice()) {
        PhysicsWorld::Of(*device).Register(this);
        m_Registered = true;
    }
}

void Rigidbody::OnDestroy() {
    Unregister();
}

// Reached from both OnDestroy and the destructor; the flag turns the second call into a no-op. A
// null result from Find is skipped.
void Rigidbody::Unregister() {
    if (!m_Registered) {
        return;
    }
    m_Registered = false;
    if (PhysicsWorld* world = PhysicsWorld::Find(GetDevice())) {
        world->Unregister(this);
    }
}

bool Rigidbody::IsLive() const {
    return IsAwake() && entity() && entity()->ActiveInHierarchy();
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps the mass above zero: AddForce divides by it, and Bullet treats a mass of 0
    // as immovable.
    m_Mass = std::max(mass, 1e-7f);
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    m_UseGravity = useGravity;
    ApplySettings();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    m_IsKinematic = kinematic;
    ApplySettings();
}

void Rigidbody::SetConstraints(int32_t constraints) {
    m_Constraints = constraints;
    ApplySettings();
}

// Writes the settings into the Bullet body (when it exists); the world calls it on every step too.
void Rigidbody::ApplySettings() {
    if (!m_Body) {
        return;
    }
    // Bullet's setMassProps adds the static flag for mass 0, so a body that was kinematic can
    // carry both flags; start from neither.
    int flags = m_Body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (m_IsKinematic) {
        m_Body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body follows its entity, so Bullet's sleep timer must not put it to rest.
        m_Body->setActivationState(DISABLE_DEACTIVATION);
        m_Body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        m_Body->setCollisionFlags(flags);
        // setActivationState cannot leave DISABLE_DEACTIVATION; without the forced variant a body
        // turned dynamic would never sleep by itself.
        if (m_Body->getActivationState() == DISABLE_DEACTIVATION) {
            m_Body->forceActivationState(ACTIVE_TAG);
        }
        btVector3 inertia(0, 0, 0);
        if (m_Compound && m_Compound->getNumChildShapes() > 0) {
            m_Compound->calculateLocalInertia(m_Mass, inertia);
        } else {
            // No child shape to derive inertia from: a mass of 2 gives 0.2 on each axis. Zero
            // would mean no rotation to Bullet.
            inertia = btVector3(1, 1, 1) * (m_Mass * 0.1f);
        }
        m_Body->setMassProps(m_Mass, inertia);
    }
    // A factor of 0 blocks an axis: FreezePositionY alone gives the linear factor (1, 0, 1).
    auto free = [this](int32_t flag) { return (m_Constraints & flag) ? 0.0f : 1.0f; };
    m_Body->setLinearFactor({free(FreezePositionX), free(FreezePositionY), free(FreezePositionZ)});
    m_Body->setAngularFactor({free(FreezeRotationX), free(FreezeRotationY), free(FreezeRotationZ)});
    // setMassProps sets only the local inertia; this refreshes the world-space tensor from it.
    m_Body->updateInertiaTensor();
}

glm::vec3 Rigidbody::Velocity() const {
    return m_Body ? ToGlm(m_Body->getLinearVelocity()) : m_PendingVelocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    m_PendingVelocity = velocity;
    if (m_Body) {
        m_Body->setLinearVelocity(ToBt(velocity));
        // Setting a zero velocity leaves a sleeping body asleep.
        if (glm::length(velocity) > 0) {
            m_Body->activate(true);
        }
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return m_Body ? ToGlm(m_Body->getAngularVelocity()) : m_PendingAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    m_PendingAngularVelocity = velocity;
    if (m_Body) {
        m_Body->setAngularVelocity(ToBt(velocity));
        if (glm::length(velocity) > 0) {
            m_Body->activate(true);
        }
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (m_IsKinematic) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            m_PendingForce += force;
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass later, so an acceleration of 3 on a mass of 2 is stored
            // as 6 and still acts as 3.
            m_PendingForce += force * m_Mass;
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on a mass of 2 adds 5 to the velocity. SetVelocity also covers the
            // case without a body.
            SetVelocity(Velocity() + force / m_Mass);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(Velocity() + force);
            break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (m_IsKinematic) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration:
            m_PendingTorque += torque;
            break;
        case ForceMode::Impulse:
        case ForceMode::VelocityChange:
            SetAngularVelocity(AngularVelocity() + torque);
            break;
    }
}

// Forces collected since the last step act during the next one.
void Rigidbody::ApplyPendingMotion() {
    // Without a body the sums are kept and wait for a later call.
    if (!m_Body) {
        return;
    }
    // Bullet does not move a sleeping body by force, so wake it first; when both sums are zero it
    // may stay asleep.
    if (m_PendingForce != glm::vec3(0.0f) || m_PendingTorque != glm::vec3(0.0f)) {
        m_Body->activate(true);
        m_Body->applyCentralForce(ToBt(m_PendingForce));
        m_Body->applyTorque(ToBt(m_PendingTorque));
    }
    m_PendingForce = glm::vec3(0.0f);
    m_PendingTorque = glm::vec3(0.0f);
}

void Rigidbody::Sleep() {
    m_PendingSleep = true;
    // Kinematic bodies stay in DISABLE_DEACTIVATION, so only the request is noted for them.
    if (m_Body && !m_IsKinematic) {
        m_Body->setLinearVelocity(btVector3(0, 0, 0));
        m_Body->setAngularVelocity(btVector3(0, 0, 0));
        m_Body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    m_PendingSleep = false;
    if (m_Body) {
        m_Body->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    if (!m_Body) {
        return m_PendingSleep;
    }
    return m_Body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    entity()->SetPosition(position);
    if (m_Body) {
        btTransform pose = m_Body->getWorldTransform();
        pose.setOrigin(ToBt(position));
        m_Body->setWorldTransform(pose);
        // Bullet interpolates from this second transform between its fixed steps; the old one
        // would still hold the previous place.
        m_Body->setInterpolationWorldTransform(pose);
        // Recording the pose marks this move as already known, so it is not mistaken for the
        // entity being moved from outside.
        m_WrittenPosition = entity()->Position();
    }
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    entity()->SetRotation(rotation);
    if (m_Body) {
        btTransform pose = m_Body->getWorldTransform();
        // Read back from the entity so that body, entity and m_WrittenRotation hold the same
        // rotation.
        pose.setRotation(ToBt(entity()->Rotation()));
        m_Body->setWorldTransform(pose);
        m_Body->setInterpolationWorldTransform(pose);
        m_WrittenRotation = entity()->Rotation();
    }
}

glm::vec3 Rigidbody::Position() const {
    return entity()->Position();
}

glm::quat Rigidbody::Rotation() const {
    return entity()->Rotation();
}

}  // namespace platform
