/*
 * Sends the animal to a goal in two stages that can be split. A prepath asks the run-time links to
 * bridge the way and remembers the goal; an order for that same goal then goes straight to the AI
 * control, while an order for another goal does both stages at once. The remembered goal is
 * cleared once an order has gone out, so one prepath serves one order. Ordering by view point only
 * finds a mesh point and hands it to the same order.
 */
#include "pet/rabbit/QuibblyPathNavigator.h"

#include <string>

#include "navmesh/RealTimeNavMesh.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/Physics.h"
#include "platform/relay/NetworkView.h"
#include "platform/render/Camera.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"

namespace tessel {
namespace {

constexpr const char* kDeclined = ">>> Rabbit won't go to my path via SetDestination!";

}  // namespace

void QuibblyPathNavigator::Awake() {
    view = entity()->GetComponent<platform::relay::NetworkView>();
}

FerroweAnimations::AnimalAIControl* QuibblyPathNavigator::AIControl() {
    // An empty reference is looked up again on the next call, so a control that is added or
    // replaced later is still found.
    if (!aIControl) {
        aIControl = entity()->GetComponent<FerroweAnimations::AnimalAIControl>();
    }
    return aIControl.Get();
}

bool QuibblyPathNavigator::OwnedHere() const {
    const platform::relay::NetworkView* mine = view.Get();
    // A rabbit without a network view counts as owned, so paths also work where nothing is shared.
    return !mine || mine->IsMine();
}

bool QuibblyPathNavigator::CanDoNewPath() {
    FerroweAnimations::AnimalAIControl* control = AIControl();
    return OwnedHere() && control && control->CanStartNewPath();
}

bool QuibblyPathNavigator::EqualsCurrent(const glm::vec3& goal) const {
    return platform::math::Approximately(goal.x, currentGoal.x) &&
           platform::math::Approximately(goal.y, currentGoal.y) &&
           platform::math::Approximately(goal.z, currentGoal.z);
}

bool QuibblyPathNavigator::StartPathing(const glm::vec3& goal) {
    if (view && !view->IsMine()) {
        return false;
    }
    // If the goal matches but the control can't start, the else branch returns false and leaves
    // currentGoal alone, so the prepath can still serve a later try.
    if (EqualsCurrent(goal) && CanDoNewPath()) {
        platform::Log::Info("Will execute prepath");
        // The stored goal is sent, not the argument: the two may differ slightly, and the links
        // were requested for the stored one.
        if (!AIControl()->SetDestination(currentGoal)) {
            platform::Log::Warning(kDeclined);
        }
    } else {
        if (!CanDoNewPath()) {
            return false;
        }
        platform::Log::Info("making and executing path in one go!");
        // The links have to be requested before the destination is set, so that the agent can plan
        // across them.
        PrepathToDestination(goal);
        if (AIControl()->SetDestination(goal)) {
            // The navigator may be destroyed within the delay, so the call holds a reference and
            // checks it.
            platform::Ref<QuibblyPathNavigator> self(this);
            platform::Tweens::DelayedCall(kPathLogDelay, [self, goal] {
                if (QuibblyPathNavigator* navigator = self.Get()) {
                    navigator->LogPath(goal);
                }
            }).SetTarget(entity());
        } else {
            platform::Log::Warning(kDeclined);
        }
    }
    // This also runs after a declined destination, so repeating the same goal requests links
    // afresh.
    currentGoal = FerroweAnimations::AnimalAIControl::NullVector;
    return true;
}

bool QuibblyPathNavigator::StartPathingToViewPoint(const glm::vec2& viewport, int32_t layers, float rayLength,
                                                   float sampleDistance) {
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) {
        return false;
    }
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ViewportPointToRay(viewport), &hit, rayLength, layers)) {
        return false;
    }
    // The ray hits a collider, whose surface need not lie on the mesh, so the nearest mesh point
    // becomes the goal.
    platform::NavMeshHit spot;
    if (!platform::NavigationSystem::Of(*GetDevice())
             .SamplePosition(hit.point, spot, sampleDistance, platform::kNavAllAreas)) {
        return false;
    }
    return StartPathing(spot.position);
}

glm::vec3 QuibblyPathNavigator::AgentPosition() {
    FerroweAnimations::AnimalAIControl* control = AIControl();
    platform::NavigationAgent* agent = control ? control->Agent() : nullptr;
    return agent ? agent->entity()->Position() : entity()->Position();
}

void QuibblyPathNavigator::PrepathToDestination(const glm::vec3& goal) {
    if (!OwnedHere()) {
        return;
    }
    if (auto* links = Brightwarp::Navigation::RealTimeNavMesh::Instance()) {
        links->CreatePathAndLinks(AgentPosition(), goal);
    }
    // The goal is kept even when there is no link maker.
    currentGoal = goal;
}

void QuibblyPathNavigator::LogPath(const glm::vec3& goal) {
    FerroweAnimations::AnimalAIControl* control = AIControl();
    platform::NavigationAgent* agent = control ? control->Agent() : nullptr;
    if (!agent || !agent->HasPath()) {
        return;
    }
    std::string line = platform::text::Format(
        "Agent: {0}; Goal: {1}; Path ({2}): ", platform::math::ToText(agent->entity()->Position()),
        platform::math::ToText(goal), platform::EnumToString(agent->PathStatus()));
    for (const glm::vec3& corner : agent->Path().corners) {
        line += platform::math::ToText(corner) + ",";
    }
    platform::Log::Info(line);
}

}  // namespace tessel
