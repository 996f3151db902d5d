#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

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

protected:
    void Start() override;
    void Update() override;

private:
    void FollowJumpLink();
    void KeepOnNavMesh();
    void ResumePathAfterLanding();
    float StoppingDistance() const;

    platform::Ref<platform::NavigationAgent> agent;
    platform::Ref<FerroweAnimations::Animal> animal;
    platform::Ref<FerroweAnimations::AnimalAIControl> animalAI;
    bool wasJumping = false;
    // Where the rabbit was going when it took a link: the link's removal cuts the agent's path there,
    // so the walk goes on to it after the landing.
    std::optional<glm::vec3> goalAfterJump;
};

}  // namespace tessel
