#include "pet/rabbit/JumpManager.h"

#include <memory>

#include <glm/geometric.hpp>

#include "navmesh/RealTimeNavMesh.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/tween/Tweens.h"

namespace tessel {

using Brightwarp::Navigation::NavMeshLinkDescriptor;
using Brightwarp::Navigation::RealTimeNavMesh;

platform::NavigationAgent* JumpManager::Agent() {
    if (!agent) {
        agent = entity()->GetComponentInChildren<platform::NavigationAgent>(true);
    }
    return agent.Get();
}

void JumpManager::Start() {
    animal = entity()->GetComponent<FerroweAnimations::Animal>();
    animalAI = entity()->GetComponent<FerroweAnimations::AnimalAIControl>();
    if (animalAI) {
        platform::Ref<JumpManager> self(this);
        animalAI->SteeringHeld = [self] { return self && self->JumpUnderWay(); };
    }
}

void JumpManager::OnDestroy() {
    if (animalAI) {
        animalAI->SteeringHeld = nullptr;
    }
}

bool JumpManager::JumpUnderWay() const {
    return JumpTriggered || goalAfterJump || (animal && animal->jump);
}

// A disabled manager follows no link: a turn not yet handed to the animal is dropped (a teleport
// must not be followed by a jump from where the rabbit was), and nothing resumes a walk.
void JumpManager::OnDisable() {
    turn.Kill();
    JumpTriggered = false;
    goalAfterJump = false;
    wasJumping = false;
}

// Only the owner's copy follows links and snaps; the others show where the relay says it is.
void JumpManager::Update() {
    FerroweAnimations::Animal* body = animal.Get();
    if (!body || !animalAI || !Agent() || !body->HasMovementAuthority()) {
        return;
    }
    ResumePathAfterLanding();
    FollowJumpLink();
    KeepOnNavMesh();
}

// The agent plans from where the body is, and a jump moved the body: after a landing the agent is
// put where the rabbit landed and the path goes on from the far side to the AI control's target.
// Without a target someone stopped the walk during the jump, and it stays stopped.
void JumpManager::ResumePathAfterLanding() {
    const bool jumping = animal->jump;
    if (wasJumping && !jumping) {
        Agent()->Warp(animal->entity()->Position());
        if (animalAI->HasTargetPosition()) {
            animalAI->SetDestination(animalAI->TargetPosition());
        }
        goalAfterJump = false;
    }
    wasJumping = jumping;
}

void JumpManager::FollowJumpLink() {
    if (JumpTriggered || animal->jump || !animalAI->HasTargetPosition()) {
        return;
    }
    RealTimeNavMesh* links = RealTimeNavMesh::Instance();
    if (!links) {
        return;
    }
    const glm::vec3 at = animal->entity()->Position();
    std::shared_ptr<NavMeshLinkDescriptor> link;
    if (!links->IsOnJumpLink(at, link)) {
        return;
    }
    platform::Log::Warning(">>> Following jump link.");
    const glm::vec3 toPoint = link->toPoint;
    goalAfterJump = true;
    links->RemoveLink(link);
    PerformJump(at, toPoint);
}

// The kit keeps the agent's own stopping distance at zero and decides arrival itself, so its
// control's stopping distance is the agent's in effect.
float JumpManager::StoppingDistance() const {
    return animalAI ? animalAI->stoppingDistance : 0.0f;
}

void JumpManager::KeepOnNavMesh() {
    FerroweAnimations::Animal& body = *animal;
    platform::NavigationAgent& navAgent = *Agent();
    const glm::vec3 at = body.entity()->Position();
    if (body.NotOnGround && !body.jump) {
        platform::NavMeshHit hit;
        if (platform::NavigationSystem::Of(*GetDevice())
                .SamplePosition(at, hit, kFallbackSearchFactor * StoppingDistance(),
                                platform::kNavAllAreas)) {
            body.SnapToPosition(hit.position);
        }
        return;
    }
    if (navAgent.IsOnNavMesh() && !body.jump && body.stand &&
        glm::distance(navAgent.NextPosition(), at) > StoppingDistance()) {
        body.SnapToPosition(navAgent.NextPosition());
    }
}

void JumpManager::PerformJump(const glm::vec3& start, const glm::vec3& end) {
    const glm::vec3 at = entity()->Position();
    const bool nearerEnd = glm::dot(end - at, end - at) < glm::dot(start - at, start - at);
    const glm::vec3 goingTo = nearerEnd ? start : end;
    const glm::vec3 comingFrom = nearerEnd ? end : start;
    glm::vec3 heading = goingTo - comingFrom;
    heading.y = 0.0f;
    heading = platform::math::SafeNormalize(heading);
    const glm::quat facing =
        heading == glm::vec3(0.0f) ? entity()->Rotation() : platform::math::LookRotation(heading, {0, 1, 0});

    turn.Kill();
    JumpTriggered = true;
    platform::Ref<JumpManager> self(this);
    // The turn's target is this manager, not the rabbit's object, so that a cancel of the object's
    // tweens does not reach it; it still ends with the rabbit.
    turn = platform::Tweens::Rotate(entity(), platform::math::QuaternionToEuler(facing), kTurnSeconds);
    turn.SetTarget(static_cast<const platform::Object*>(this))
        .OnComplete([self, goingTo] {
            JumpManager* manager = self.Get();
            if (!manager || !manager->animal) {
                return;
            }
            manager->animal->JumpDestination = goingTo;
            manager->animal->jump = true;
            manager->JumpTriggered = false;
        })
        // Only a disabled or removed manager kills its turn: the jump is dropped.
        .OnKill([self] {
            if (JumpManager* manager = self.Get()) {
                manager->JumpTriggered = false;
            }
        });
}

}  // namespace tessel
