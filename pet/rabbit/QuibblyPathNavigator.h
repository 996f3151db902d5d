#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "pet/rabbit/animal/AnimalAIControl.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::relay {
class NetworkView;
}

namespace tessel {

// Every movement order of the rabbit goes through here: before the animal steers, the run-time
// links are asked to close the gaps between the rabbit and its goal, so a path over a gap in the
// chunked navigation mesh becomes whole. Only the device that owns the rabbit orders paths.
class QuibblyPathNavigator : public platform::Behaviour {
public:
    static constexpr float kPathLogDelay = 0.25f;

    // The goal of the last prepath; the kit's null vector when there is none.
    glm::vec3 currentGoal = FerroweAnimations::AnimalAIControl::NullVector;

    // True when a move was ordered (even if the AI control declined the destination), false when
    // this device may not order one.
    bool StartPathing(const glm::vec3& goal);
    // Asks the run-time links for a path with links from the agent to the goal and keeps the goal.
    void PrepathToDestination(const glm::vec3& goal);
    // Paths to the navigation mesh where the camera's ray through `viewport` meets the `layers`
    // within `rayLength` (the mesh point within `sampleDistance`); false when there is none.
    bool StartPathingToViewPoint(const glm::vec2& viewport, int32_t layers, float rayLength,
                                 float sampleDistance);
    bool CanDoNewPath();
    bool EqualsCurrent(const glm::vec3& goal) const;
    FerroweAnimations::AnimalAIControl* AIControl();

protected:
    void Awake() override;

private:
    bool OwnedHere() const;
    glm::vec3 AgentPosition();
    void LogPath(const glm::vec3& goal);

    platform::Ref<platform::relay::NetworkView> view;
    platform::Ref<FerroweAnimations::AnimalAIControl> aIControl;
};

}  // namespace tessel
