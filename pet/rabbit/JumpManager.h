#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class NavigationAgent;
}
namespace FerroweAnimations {
class Animal;
class AnimalAIControl;
}  // namespace FerroweAnimations

namespace tessel {

// Watches the rabbit on the owner's device: when it stands at the start of a run-time jump link it
// takes the link out, turns the rabbit towards the far end and hands the jump to the animal; and
// it puts the rabbit back onto the navigation mesh when it floats off it.
//
// Taking the link out commits the rabbit to the jump: the agent's path then ends at the near edge,
// so from the turn until the walk resumes after the landing the manager holds the AI control's
// steering and arrival (JumpUnderWay), and the turn is its own tween, out of reach of a cancel of
// the rabbit's object (a look at the player, an interruptible delayed call). Only disabling the
// manager (a teleport, losing authority) drops a jump that has not been handed to the animal.
class JumpManager : public platform::Behaviour {
public:
    using NavPathAugmentedDelegate = platform::Event<glm::vec3, glm::vec3>;
    static constexpr float kTurnSeconds = 0.15f;
    // A rabbit in the air is looked for on the mesh within this many stopping distances.
    static constexpr float kFallbackSearchFactor = 3.0f;

    // Reports a jump put into the rabbit's path (start, end).
    static inline platform::PerDevice<NavPathAugmentedDelegate> OnNavPathModified;

    // Set from the start of a jump's turn until the jump is handed to the animal.
    bool JumpTriggered = false;

    // The navigation agent among the object's children, looked up on first use and kept.
    platform::NavigationAgent* Agent();

    // Turns towards the end of the two that is not nearer, then jumps there.
    void PerformJump(const glm::vec3& start, const glm::vec3& end);
    // From the start of a jump's turn until the walk has resumed after its landing.
    bool JumpUnderWay() const;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FollowJumpLink();
    void KeepOnNavMesh();
    void ResumePathAfterLanding();
    float StoppingDistance() const;

    platform::Ref<platform::NavigationAgent> agent;
    platform::Ref<FerroweAnimations::Animal> animal;
    platform::Ref<FerroweAnimations::AnimalAIControl> animalAI;
    bool wasJumping = false;
    // Set when a link is taken, cleared once the walk has resumed after the landing: the link's
    // removal cut the agent's path at the near edge, so the AI control's target is the goal still
    // to go to.
    bool goalAfterJump = false;
    platform::Tween turn;
};

}  // namespace tessel
