#include "pet/rabbit/animal/AnimalAIControl.h"

#include <glm/geometric.hpp>

#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/LookAt.h"
#include "platform/core/Entity.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace FerroweAnimations {
namespace {

// Closer than this, the agent and the body count as one point.
constexpr float kSamePlace = 1e-3f;

}  // namespace

platform::NavigationAgent* AnimalAIControl::Agent() {
    if (!m_Agent) {
        m_Agent = entity()->GetComponentInChildren<platform::NavigationAgent>(true);
        if (m_Agent) {
            m_Agent->m_UpdatePosition = false;
            m_Agent->m_UpdateRotation = false;
            m_Agent->m_StoppingDistance = 0.0f;
        }
    }
    return m_Agent.Get();
}

Animal* AnimalAIControl::MyAnimal() {
    if (!m_Animal) {
        m_Animal = entity()->GetComponent<Animal>();
    }
    return m_Animal.Get();
}

LookAt* AnimalAIControl::MyLookAt() {
    if (!m_LookAt) {
        m_LookAt = entity()->GetComponentInChildren<LookAt>(true);
    }
    return m_LookAt.Get();
}

bool AnimalAIControl::SetDestination(const glm::vec3& point) {
    platform::NavigationAgent* agent = Agent();
    if (!agent || !agent->IsActiveAndEnabled()) {
        return false;
    }
    // Plan from where the body is, not from where the agent last walked to.
    if (!agent->Warp(agent->entity()->Position())) {
        return false;
    }
    if (!agent->SetDestination(point)) {
        return false;
    }
    agent->SetIsStopped(false);
    m_Target = point;
    return true;
}

void AnimalAIControl::StopAnimal() {
    m_Target = NullVector;
    if (platform::NavigationAgent* agent = Agent()) {
        agent->ResetPath();
    }
    if (Animal* animal = MyAnimal()) {
        animal->Stop();
    }
}

void AnimalAIControl::LookAtPlayer(float lookDuration) {
    LookAt* look = MyLookAt();
    if (!look) {
        return;
    }
    platform::Camera* camera = platform::Camera::Main();
    look->Target = camera ? camera->entity() : nullptr;
    look->active = true;
    const auto* object = static_cast<const platform::Object*>(entity());
    platform::Tweens::Kill(object);
    platform::Ref<AnimalAIControl> self(this);
    platform::Tweens::DelayedCall(lookDuration, [self] {
        if (self && self->MyLookAt()) {
            self->MyLookAt()->active = false;
        }
    }).SetTarget(object);
}

bool AnimalAIControl::CanStartNewPath() {
    platform::NavigationAgent* agent = Agent();
    Animal* animal = MyAnimal();
    if (!agent || !agent->IsActiveAndEnabled() || (animal && animal->jump)) {
        return false;
    }
    if (HasTargetPosition()) {
        return agent->IsOnNavMesh();  // walking a path: the agent is where the path is
    }
    KeepAgentWithBody(*agent, true);
    return m_AgentOnMesh;
}

void AnimalAIControl::Update() {
    platform::NavigationAgent* agent = Agent();
    Animal* animal = MyAnimal();
    if (!agent || !animal) {
        return;
    }
    if (!HasTargetPosition()) {
        KeepAgentWithBody(*agent, false);
        return;
    }
    // A jump carries the body on its own curve.
    if (animal->jump || animal->IsInAir() || (SteeringHeld && SteeringHeld())) {
        return;
    }
    Steer(*agent, *animal);
}

void AnimalAIControl::OnDisable() {
    if (HasTargetPosition()) {
        StopAnimal();
    }
}

void AnimalAIControl::Steer(platform::NavigationAgent& agent, Animal& animal) {
    const glm::vec3 body = animal.entity()->Position();
    const glm::vec3 goal = agent.HasPath() ? agent.Path().corners.back() : m_Target;
    if (glm::length(goal - body) <= stoppingDistance) {
        Arrive();
        return;
    }
    const glm::vec3 next = agent.NextPosition();
    const float lead = glm::length(next - body);
    const float remaining = lead + agent.RemainingDistance();
    const Animal::Gait gait = remaining > ToRun    ? Animal::Gait::Run
                              : remaining > ToTrot ? Animal::Gait::Trot
                                                   : Animal::Gait::Walk;
    animal.MoveTowards(next, gait);
    // The agent walks at the body's pace and waits when it gets too far ahead.
    switch (gait) {
        case Animal::Gait::Run:
            agent.m_Speed = animal.runSpeed;
            break;
        case Animal::Gait::Trot:
            agent.m_Speed = animal.trotSpeed;
            break;
        default:
            agent.m_Speed = animal.walkSpeed;
            break;
    }
    agent.SetIsStopped(lead > agentLead);
}

void AnimalAIControl::Arrive() {
    const glm::vec3 reached = m_Target;
    StopAnimal();
    OnTargetPositionArrived.Invoke(reached);
}

// Between paths the agent stands where the body is (a snap or a jump may have moved it); `again`
// maps it even when the body has not moved, as the meshes may have changed meanwhile.
void AnimalAIControl::KeepAgentWithBody(platform::NavigationAgent& agent, bool again) {
    const glm::vec3 body = agent.entity()->Position();
    if (!again && glm::length(m_BodyWhereAgentWasPut - body) <= kSamePlace) {
        return;
    }
    m_BodyWhereAgentWasPut = body;
    m_AgentOnMesh = agent.Warp(body);
}

}  // namespace FerroweAnimations
