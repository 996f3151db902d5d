/*
 * A coroutine drives the run: each turn picks a goal from the mesh, hands it to the navigator,
 * then polls the animal's agent, first for a path and then for arrival. The list of visited points
 * moves successive turns on to new goals. The stop flag is read between waits, so a stop takes
 * effect when the routine next resumes.
 */
#include "pet/rabbit/RunAroundBehavior.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "navmesh/RealTimeNavMesh.h"
#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/LayerMask.h"

namespace tessel {

void RunAroundBehavior::Start() {
    navigator = GetComponent<QuibblyPathNavigator>();
    StartRoutine(RunAround());
}

// Looked up on first use and kept; while none is found, each call tries again.
FerroweAnimations::AnimalAIControl* RunAroundBehavior::AIControl() {
    if (!control) {
        control = GetComponent<FerroweAnimations::AnimalAIControl>();
    }
    return control.Get();
}

platform::Routine RunAroundBehavior::RunAround() {
    if (FerroweAnimations::AnimalAIControl* ai = AIControl()) {
        ai->StopAnimal();
    }
    destinations = 0;
    platform::WaitForSeconds shortWait(kWaitSeconds);
    while (!ShouldStop && destinations < kMostDestinations) {
        const glm::vec3 goal = PickAPlaceToRun();
        if (QuibblyPathNavigator* pathing = navigator.Get()) {
            pathing->StartPathing(goal);
        }
        FerroweAnimations::AnimalAIControl* ai = AIControl();
        platform::NavigationAgent* agent = ai ? ai->Agent() : nullptr;
        // A goal gets at most 6 waits of 0.25 s, 1.5 s in all, to obtain a path.
        for (int pathWaits = 0; !ShouldStop && !(agent && agent->HasPath()) && pathWaits < kMostPathWaits;
             ++pathWaits) {
            co_await shortWait;
        }
        if (ShouldStop || !agent || !agent->HasPath() ||
            agent->PathStatus() == platform::NavPathStatus::PathInvalid) {
            // This goal is not counted: the next pick is another far point.
            co_await platform::NextFrame();
            // The goal is already in the visited list, so it is not picked again. The frame's wait
            // before this keeps repeated failures from spinning within one frame.
            continue;
        }
        // Arrival is polled for at most 20 waits, about 5 s. A goal that times out still counts,
        // so a blocked rabbit moves on.
        for (int arrivalWaits = 0; arrivalWaits < kMostArrivalWaits; ++arrivalWaits) {
            if (ShouldStop ||
                (agent->IsOnNavMesh() && agent->RemainingDistance() < agent->m_StoppingDistance)) {
                break;
            }
            co_await shortWait;
        }
        ++destinations;
        co_await platform::NextFrame();
    }
    FinishRunningAround();
}

glm::vec3 RunAroundBehavior::PickAPlaceToRun() {
    platform::NavigationSystem& navigation = platform::NavigationSystem::Of(*GetDevice());
    const platform::NavMeshTriangulation& mesh = navigation.CalculateTriangulation();
    const glm::vec3 from = AIControl() ? AIControl()->entity()->Position() : entity()->Position();
    const float reach = Brightwarp::Navigation::RealTimeNavMesh::MaxLinkDistance();
    glm::vec3 best(0.0f);
    float bestDistance = 0.0f;
    for (const glm::vec3& vertex : mesh.vertices) {
        platform::NavMeshHit edge;
        // Each vertex is moved to the closest mesh edge, and a vertex without one is skipped.
        if (!navigation.FindClosestEdge(vertex, edge, platform::kNavAllAreas)) {
            continue;
        }
        const float distance = glm::distance(from, edge.position);
        // With distances 3, 5 and 9 and a reach of 6, the point at 5 wins. The visited test is
        // exact equality, which works because the stored points came from this same edge query.
        if (distance > bestDistance && distance <= reach &&
            std::find(AlreadyVisitedPoints.begin(), AlreadyVisitedPoints.end(), edge.position) ==
                AlreadyVisitedPoints.end()) {
            best = edge.position;
            bestDistance = distance;
        }
    }
    // The (0, 0, 0) fallback is recorded too.
    AlreadyVisitedPoints.push_back(best);
    return best;
}

void RunAroundBehavior::FinishRunningAround() {
    QuibblyPathNavigator* pathing = navigator.Get();
    if (!ShouldStop && pathing) {
        pathing->StartPathingToViewPoint({kComeBackViewX, kComeBackViewY},
                                         platform::LayerMask::GetMask({"AR Mesh"}), kComeBackRayLength,
                                         kComeBackSampleDistance);
    }
    // Raised after the walk back is requested, so listeners can already see its target, and before
    // the component is destroyed.
    OnDoneRunningAround.Invoke(AIControl());
    platform::Destroy(this);
}

}  // namespace tessel
