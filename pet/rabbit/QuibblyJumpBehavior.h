#pragma once

#include <unordered_map>

#include <glm/vec3.hpp>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Ref.h"

namespace platform {
class Rigidbody;
}
namespace FerroweAnimations {
class Animal;
}

namespace tessel {

// Attached to the jump state of the rabbit's animator: while the state plays it carries the body on
// a parabola from where the jump began to the animal's JumpDestination, peaking parabolaHeight
// above the straight line halfway through. Runs only where this device controls the rabbit.
class QuibblyJumpBehavior : public platform::AnimatorStateHook {
public:
    float parabolaHeight = 1.0f;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;

    // Metres above the straight line at normalised time t of the state.
    float HeightAt(float t) const;

private:
    // What one animator's jump took on entering; the hook is shared by every animator of the
    // controller.
    struct Jump {
        glm::vec3 startPosition{0.0f};
        platform::Ref<FerroweAnimations::Animal> animal;
        platform::Ref<platform::Rigidbody> rigidBody;
    };

    Jump* Controlled(platform::Animator& animator);
    static void MoveBody(Jump& jump, const glm::vec3& position);

    std::unordered_map<const platform::Animator*, Jump> jumps;
};

}  // namespace tessel
