/*
 * Assembles a rabbit with animator, movement, navigation and jump components, and gathers pointers
 * to them for tests. Build makes the entity and can be registered as a template; the constructor
 * then wraps a rabbit that already exists and looks its components up. The rabbits share one
 * animator controller and one jump hook, both made on first use.
 */
#include "pet/rabbit/testing/WalkingRabbit.h"

#include "pet/rabbit/JumpManager.h"
#include "pet/rabbit/QuibblyJumpBehavior.h"
#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/rabbit/animal/LookAt.h"
#include "platform/animation/Animator.h"
#include "platform/core/Entity.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/relay/NetworkView.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel::pettesting {

using FerroweAnimations::Animal;
using platform::AnimatorCondition;
using platform::AnimatorParameterType;
using platform::ConditionMode;

std::shared_ptr<QuibblyJumpBehavior> WalkingRabbit::JumpHook() {
    // The same hook is handed to the controller and to the tests, so a test reaches the very
    // object that the jump state calls. Anything stored in it is common to the rabbits using the
    // controller.
    static const auto hook = std::make_shared<QuibblyJumpBehavior>();
    return hook;
}

std::shared_ptr<platform::AnimatorController> WalkingRabbit::Controller() {
    static const std::shared_ptr<platform::AnimatorController> controller = [] {
        auto made = std::make_shared<platform::AnimatorController>();
        made->AddParameter(Animal::kGaitParameter, AnimatorParameterType::Float);
        made->AddParameter(Animal::kJumpParameter, AnimatorParameterType::Bool);
        made->AddParameter(Animal::kFallParameter, AnimatorParameterType::Bool);
        made->AddParameter(Animal::kStandParameter, AnimatorParameterType::Bool);
        made->AddParameter(Animal::kIntIdParameter, AnimatorParameterType::Int);
        made->AddState("Idle", 1.0f, true, "Idle");
        made->AddState("Locomotion", 1.0f, true, "Locomotion");
        made->AddState("Jump", kJumpSeconds, false, "Jump").hooks.push_back(JumpHook());
        made->AddTransition("Idle", "Locomotion", {{ConditionMode::Greater, Animal::kGaitParameter, 0.5f}});
        made->AddTransition("Locomotion", "Idle", {{ConditionMode::Less, Animal::kGaitParameter, 0.5f}});
        // Jump itself is not among the sources, so a flag still set does not restart a jump under
        // way. It has to be cleared before Idle is reached again, or the rabbit jumps once more.
        for (const char* from : {"Idle", "Locomotion"}) {
            made->AddTransition(from, "Jump", {{ConditionMode::If, Animal::kJumpParameter}});
        }
        auto& landed = made->AddTransition("Jump", "Idle");
        // The jump plays to its end, 0.6 seconds, before Idle takes over; no parameter can cut it
        // short.
        landed.hasExitTime = true;
        landed.exitTime = 1.0f;
        return made;
    }();
    return controller;
}

platform::Entity* WalkingRabbit::Build() {
    platform::Entity* rabbit = platform::Entity::Create("Rabbit");
    rabbit->AddComponent<platform::relay::NetworkView>();
    rabbit->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
    // The animal writes the animator's parameters before the animator plays them.
    rabbit->AddComponent<Animal>();
    rabbit->AddComponent<platform::Animator>(Controller());
    rabbit->AddComponent<FerroweAnimations::AnimalAIControl>();
    auto* look = rabbit->AddComponent<FerroweAnimations::LookAt>();
    // The head is an empty child, enough for the look-at to have something to turn.
    look->Head = platform::Entity::Create("Head", rabbit);
    rabbit->AddComponent<QuibblyPathNavigator>();
    rabbit->AddComponent<JumpManager>();
    platform::Entity::Create("Agent", rabbit)->AddComponent<platform::NavigationAgent>();
    return rabbit;
}

void WalkingRabbit::RegisterTemplate() {
    // Several tests in one process may ask for the template, and the later calls do nothing.
    if (!platform::TemplateRegistry::Has(kTemplate)) {
        platform::TemplateRegistry::Register(kTemplate, Build);
    }
}

// The pointers are borrowed from the entity, so the wrapper must not be used after the rabbit is
// destroyed.
WalkingRabbit::WalkingRabbit(platform::Entity* rabbit)
    : object(rabbit),
      animal(rabbit->GetComponent<Animal>()),
      control(rabbit->GetComponent<FerroweAnimations::AnimalAIControl>()),
      navigator(rabbit->GetComponent<QuibblyPathNavigator>()),
      jumps(rabbit->GetComponent<JumpManager>()),
      agent(rabbit->GetComponentInChildren<platform::NavigationAgent>(true)),
      body(rabbit->GetComponent<platform::Rigidbody>()) {}

glm::vec3 WalkingRabbit::Position() const {
    return object->Position();
}

bool WalkingRabbit::InJumpState() const {
    return object->GetComponent<platform::Animator>()->GetCurrentStateInfo().IsName("Jump");
}

float WalkingRabbit::JumpStateTime() const {
    // This is the time of whichever state is current, so it tells about the jump only while
    // InJumpState() holds. 0.3 seconds into the 0.6-second jump it is 0.5.
    return object->GetComponent<platform::Animator>()->GetCurrentStateInfo().normalizedTime;
}

}  // namespace tessel::pettesting
