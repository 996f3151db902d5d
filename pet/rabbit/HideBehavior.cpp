/*
 * Plays out one hide as a single coroutine that Start launches. Hide tries the navigation mesh's
 * vertices in order, sends the rabbit towards one the camera cannot see, and settles once the
 * rabbit's own position is out of sight; then it polls until the rabbit is seen or its time is up.
 * State tells the search from the stay, and ShouldStop is read between waits to end either early.
 * StopHiding and CancelHiding are the two ways out: both fire their event, then destroy the
 * component.
 */
#include "pet/rabbit/HideBehavior.h"

#include <vector>

#include "app/rig/CameraController.h"
#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace tessel {
namespace {

glm::vec3 LocalOffset(const platform::Entity* point) {
    return point ? point->LocalPosition() : glm::vec3(0.0f);
}

}  // namespace

int32_t HideBehavior::HideLayerMask() {
    return platform::LayerMask::GetMask({"AR Mesh", "Poly"});
}

// Without a main camera nothing counts as hidden: CouldHide answers false, and a search or a stay
// ends as if the rabbit had been found.
bool HideBehavior::IsHiddenFromCamera(const glm::vec3& point, const platform::Entity* max,
                                      const platform::Entity* min, int32_t layers) {
    const platform::Entity* camera = CameraController::MainCameraObj();
    if (!camera) {
        return false;
    }
    const glm::vec3 eye = camera->Position();
    return platform::Physics::Linecast(point + LocalOffset(max), eye, nullptr, layers) &&
           platform::Physics::Linecast(point + LocalOffset(min), eye, nullptr, layers);
}

bool HideBehavior::IsHiddenFromCamera(const glm::vec3& point) const {
    return IsHiddenFromCamera(point, AnimalMax.Get(), AnimalMin.Get(), HideLayers);
}

// Static, so it can be asked before a HideBehavior is attached. It tests sight alone: true does
// not promise that the rabbit can walk to the vertex.
bool HideBehavior::CouldHide(FerroweAnimations::AnimalAIControl& control) {
    const int32_t layers = HideLayerMask();
    const platform::Entity* max = control.entity()->FindChild(kMaxName);
    const platform::Entity* min = control.entity()->FindChild(kMinName);
    const platform::NavMeshTriangulation& mesh =
        platform::NavigationSystem::Of(*control.GetDevice()).CalculateTriangulation();
    for (const glm::vec3& vertex : mesh.vertices) {
        if (IsHiddenFromCamera(vertex, max, min, layers)) {
            return true;
        }
    }
    return false;
}

// The layers and both points are set before Hide starts, because its sight tests read them from
// the first vertex on.
void HideBehavior::Start() {
    HideLayers = HideLayerMask();
    AnimalMin = entity()->FindChild(kMinName);
    AnimalMax = entity()->FindChild(kMaxName);
    navigator = GetComponent<QuibblyPathNavigator>();
    State = HidingState::HIDING;
    StartRoutine(Hide());
}

FerroweAnimations::AnimalAIControl* HideBehavior::AIControl() {
    if (!control) {
        control = GetComponent<FerroweAnimations::AnimalAIControl>();
    }
    return control.Get();
}

bool HideBehavior::SelfHidden() const {
    return IsHiddenFromCamera(entity()->Position());
}

bool HideBehavior::Arrived() {
    FerroweAnimations::AnimalAIControl* ai = AIControl();
    platform::NavigationAgent* agent = ai ? ai->Agent() : nullptr;
    return agent && agent->IsOnNavMesh() && agent->RemainingDistance() < agent->m_StoppingDistance;
}

void HideBehavior::PathTo(const glm::vec3& point) {
    if (QuibblyPathNavigator* pathing = navigator.Get()) {
        pathing->StartPathing(point);
    }
}

// Picks a random point at four stopping distances and accepts it if the mesh lies within one. With
// a stopping distance of 0.25 the point is 1.0 away and the mesh must be within 0.25 of it;
// otherwise no walk starts and there is no pause.
platform::Routine HideBehavior::Wander() {
    FerroweAnimations::AnimalAIControl* ai = AIControl();
    if (!ai) {
        co_return;
    }
    const float stopping = ai->stoppingDistance;
    const glm::vec3 point =
        ai->entity()->Position() + platform::Random::OnUnitSphere() * stopping * kWanderReach;
    platform::NavMeshHit hit;
    if (platform::NavigationSystem::Of(*GetDevice())
            .SamplePosition(point, hit, stopping, platform::kNavAllAreas)) {
        PathTo(hit.position);
        co_await platform::WaitForSeconds(kWanderSettleSeconds);
    }
}

platform::Routine HideBehavior::Hide() {
    if (FerroweAnimations::AnimalAIControl* ai = AIControl()) {
        ai->StopAnimal();
    }
    // A copy: the walk below may change the mesh's triangulation.
    const std::vector<glm::vec3> vertices =
        platform::NavigationSystem::Of(*GetDevice()).CalculateTriangulation().vertices;
    platform::WaitForSeconds shortWait(kWaitSeconds);
    int vertexCounter = 0;
    for (size_t index = 0; index < vertices.size() && !ShouldStop; ++index) {
        const glm::vec3& vertex = vertices[index];
        if (IsHiddenFromCamera(vertex)) {
            PathTo(vertex);
            // Gives one vertex at most 40 waits of 0.25 s, so 10 s. Being out of sight is enough,
            // even short of the vertex; arriving while still visible gives the vertex up.
            for (int wait = 0; wait < kMostApproachWaits && !ShouldStop; ++wait) {
                if (SelfHidden()) {
                    PathTo(entity()->Position());
                    State = HidingState::HIDDEN;
                    break;
                }
                if (Arrived()) {
                    break;
                }
                co_await shortWait;
            }
        } else if (!ShouldStop) {
            FerroweAnimations::AnimalAIControl* ai = AIControl();
            platform::NavigationAgent* agent = ai ? ai->Agent() : nullptr;
            const bool invalid = agent && agent->PathStatus() == platform::NavPathStatus::PathInvalid;
            // For a visible vertex the rabbit wanders when the count of failed vertices is 0, 15,
            // 30 and so on, or when its path is invalid or nearly walked. Otherwise the loop goes
            // on to the next vertex without waiting.
            if (vertexCounter % kWanderEveryVertices == 0 || invalid ||
                (agent && agent->RemainingDistance() < agent->m_StoppingDistance)) {
                co_await Wander();
            }
        }
        if (State != HidingState::HIDDEN) {
            // A wander or an earlier walk may have taken the rabbit out of sight by chance, and
            // that counts as hidden too.
            if (ShouldStop || !SelfHidden()) {
                ++vertexCounter;
                continue;
            }
            PathTo(entity()->Position());
            State = HidingState::HIDDEN;
        }
        break;
    }
    if (ShouldStop) {
        CancelHiding();
        co_return;
    }
    if (State != HidingState::HIDDEN) {
        StopHiding();
        co_return;
    }
    // For 20 waits of 0.25 s, so 5 s, being seen does not end the hide. The 120 s limit is counted
    // from after this, which puts the latest end about 125 s after the rabbit hid.
    for (int wait = 0; wait < kSettlingWaits; ++wait) {
        if (ShouldStop) {
            CancelHiding();
            co_return;
        }
        co_await shortWait;
    }
    hiddenSince = platform::Time::Now();
    for (;;) {
        co_await shortWait;
        if (ShouldStop) {
            CancelHiding();
            co_return;
        }
        const bool hidden = SelfHidden();
        if (!hidden || platform::Time::Now() - hiddenSince > kLongestHidingSeconds) {
            StopHiding();
            co_return;
        }
    }
}

void HideBehavior::StopHiding() {
    QuibblyPathNavigator* pathing = navigator.Get();
    if (!ShouldStop && pathing) {
        pathing->StartPathingToViewPoint({kComeOutViewX, kComeOutViewY}, HideLayers, kComeOutRayLength,
                                         kComeOutSampleDistance);
    }
    OnFoundAfterHiding.Invoke(AIControl());
    platform::Destroy(this);
}

void HideBehavior::CancelHiding() {
    OnHidingCanceled.Invoke(AIControl());
    platform::Destroy(this);
}

}  // namespace tessel
