#pragma once

#include <functional>
#include <limits>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace platform {
class NavigationAgent;
}

namespace FerroweAnimations {

class Animal;
class LookAt;

// Steers the animal on its object along navigation paths. The navigation agent among the
// object's children plans with its own position updates off and walks ahead on the path; the
// animal moves its body towards the agent's next position, walking, trotting beyond ToTrot and
// running beyond ToRun metres of remaining distance. Arrival within stoppingDistance raises
// OnTargetPositionArrived once and clears the target.
class AnimalAIControl : public platform::Behaviour {
public:
    // "No target": each coordinate is the lowest finite float.
    static constexpr float kNullCoordinate = std::numeric_limits<float>::lowest();
    static inline const glm::vec3 NullVector{kNullCoordinate, kNullCoordinate, kNullCoordinate};

    // Metres within which a target counts as reached.
    float stoppingDistance = 0.3f;
    // Metres of remaining distance beyond which the animal trots, and runs.
    float ToTrot = 0.5f;
    float ToRun = 1.25f;
    // Metres the agent may walk ahead of the body before it waits for it.
    float agentLead = 0.3f;

    // The target that was reached.
    platform::Event<glm::vec3> OnTargetPositionArrived;
    // Asked every frame before steering. While it answers true the control neither moves the body
    // nor raises an arrival, and the target stays: something else carries the body for the moment
    // (the rabbit's jump manager, from the turn into a jump until the walk resumes after landing).
    std::function<bool()> SteeringHeld;

    // The navigation agent among the object's children, looked up on first use and kept.
    platform::NavigationAgent* Agent();
    Animal* MyAnimal();
    LookAt* MyLookAt();

    bool HasTargetPosition() const { return TargetPosition() != NullVector; }
    const glm::vec3& TargetPosition() const { return m_Target; }
    // True when a path to the point was found and it became the new target.
    virtual bool SetDestination(const glm::vec3& point);
    // Ends the current movement: no target, the animal stands.
    virtual void StopAnimal();

    // Turns the head to the main camera for `lookDuration` seconds. This cancels every tween and
    // delayed call attached to this object (the owner's pending timed steps among them).
    void LookAtPlayer(float lookDuration);
    // Agent on the mesh and enabled, and the animal not jumping.
    bool CanStartNewPath();

    int ExecutionOrder() const override { return -10; }  // steer before the animal moves

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Steer(platform::NavigationAgent& agent, Animal& animal);
    void Arrive();
    void KeepAgentWithBody(platform::NavigationAgent& agent, bool again);

    glm::vec3 m_Target = NullVector;
    platform::Ref<platform::NavigationAgent> m_Agent;
    platform::Ref<Animal> m_Animal;
    platform::Ref<LookAt> m_LookAt;
    glm::vec3 m_BodyWhereAgentWasPut = NullVector;
    bool m_AgentOnMesh = false;
};

}  // namespace FerroweAnimations
