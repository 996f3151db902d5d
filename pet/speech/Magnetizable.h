#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
class Rigidbody;
}  // namespace platform

namespace tessel {

// Pulls a letter towards a target: it sits on a small object under the letter with a trigger
// sphere. Once it has a target, each physics step moves the letter a share of the way there (the
// step time times Strength), so it glides after a target that moves. A "Magnet" collider touching
// the sphere becomes the target and takes the letter out of the physics: from then on the letter
// moves only by the pull.
class Magnetizable : public platform::Behaviour {
public:
    static constexpr const char* kMagnetLayerName = "Magnet";

    platform::Ref<platform::Rigidbody> MyRigidBody;
    float Strength = 5.0f;
    platform::Ref<platform::Entity> magnet;
    platform::Ref<platform::Entity> MyRigidBodyTransform;

    // Only without a target and while the letter still has its body.
    void FlyToMagnet(platform::Entity* other);

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider* other) override;
};

}  // namespace tessel
