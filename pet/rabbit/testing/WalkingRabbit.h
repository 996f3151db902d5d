#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "platform/animation/AnimatorController.h"

namespace platform {
class Entity;
class NavigationAgent;
class Rigidbody;
}  // namespace platform
namespace FerroweAnimations {
class Animal;
class AnimalAIControl;
}  // namespace FerroweAnimations

namespace tessel {
class JumpManager;
class QuibblyJumpBehavior;
class QuibblyPathNavigator;
}  // namespace tessel

namespace tessel::pettesting {

// A rabbit body for walking tests: a relay view, a rigid body without gravity (the navigation
// fixtures have no colliders to stand on), the animal kit with a look-at, a navigator, a jump
// manager, the agent child and an animator whose "Jump" state carries the jump behaviour.
struct WalkingRabbit {
    static constexpr const char* kTemplate = "PetTest/WalkingRabbit";
    static constexpr float kJumpSeconds = 0.6f;

    // The animator states: "Idle" (tag Idle), "Locomotion" and "Jump" (tag Jump), driven by the
    // kit's parameters.
    static std::shared_ptr<platform::AnimatorController> Controller();
    // The hook on the shared controller's jump state.
    static std::shared_ptr<QuibblyJumpBehavior> JumpHook();
    // Registers kTemplate (once per process).
    static void RegisterTemplate();
    static platform::Entity* Build();

    explicit WalkingRabbit(platform::Entity* object);

    platform::Entity* object = nullptr;
    FerroweAnimations::Animal* animal = nullptr;
    FerroweAnimations::AnimalAIControl* control = nullptr;
    QuibblyPathNavigator* navigator = nullptr;
    JumpManager* jumps = nullptr;
    platform::NavigationAgent* agent = nullptr;
    platform::Rigidbody* body = nullptr;

    glm::vec3 Position() const;
    bool InJumpState() const;
    float JumpStateTime() const;
};

}  // namespace tessel::pettesting
