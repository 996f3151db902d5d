/*
 * Takes a target on request or from a magnet collider entering the trigger, then moves the letter
 * towards it in the physics steps. FixedUpdate does nothing until both the target and the letter's
 * entity are set.
 */
#include "pet/speech/Magnetizable.h"

#include <glm/glm.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"

namespace tessel {

void Magnetizable::FlyToMagnet(platform::Entity* other) {
    platform::Rigidbody* body = MyRigidBody.Get();
    if (magnet || !body || !other) {
        return;
    }
    magnet = other;
    MyRigidBodyTransform = body->entity();
}

void Magnetizable::OnTriggerEnter(platform::Collider* other) {
    if (!other || other->entity()->Layer() != platform::LayerMask::NameToLayer(kMagnetLayerName)) {
        return;
    }
    // Set before the body is looked up, so another magnet replaces the target even when there is
    // no body any more.
    magnet = other->entity();
    platform::Rigidbody* body = MyRigidBody.Get();
    if (!body) {
        return;
    }
    platform::Entity* letter = body->entity();
    MyRigidBodyTransform = letter;
    if (platform::Collider* collider = letter->GetComponent<platform::Collider>()) {
        collider->SetIsTrigger(true);
    }
    // Removed after the contacts of this step are delivered; until then it drifts no further.
    body->SetUseGravity(false);
    body->SetVelocity(glm::vec3(0.0f));
    platform::Destroy(body);
}

void Magnetizable::FixedUpdate() {
    platform::Entity* target = magnet.Get();
    platform::Entity* letter = MyRigidBodyTransform.Get();
    if (!target || !letter) {
        return;
    }
    // With a step of 0.02 s and Strength 5 the share is 0.1: a letter 1 unit from a resting target
    // is 0.9 away after one step and 0.81 after two.
    const float share = static_cast<float>(platform::Time::FixedDeltaTime()) * Strength;
    letter->SetPosition(glm::mix(letter->Position(), target->Position(), share));
}

}  // namespace tessel
