// The rabbit's part in fetching: it runs to where a thrown object comes down, takes the user's
// carrot or toy when it touches it, and brings it to a spot in front of the user.
#include <glm/geometric.hpp>

#include "app/rig/CameraController.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/objects/FetchableObject.h"
#include "pet/objects/ThrowableObject.h"
#include "pet/rabbit/InitiateFetchBehavior.h"
#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/rabbit/animal/Zone.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace tessel {

// While the rabbit is being dressed up, reports from a flying object are dropped here, so a throw
// cannot walk it away from the session.
void QuibblyRabbit::HandleObjectFlyingThroughAir(ThrowableObject* thrown, glm::vec3 floorPoint) {
    if (!IsDressingUp) {
        PursueThrowable(thrown, floorPoint);
    }
}

// The rabbit aims at the object itself, unless the object sits in a zone and has an align
// collider; then it aims at the point of that collider nearest to it. With a box from x = 2 to x =
// 4 and the rabbit at x = 0 on the same line, the goal is x = 2, not the middle at 3.
void QuibblyRabbit::HandleNewObjectLanded(ThrowableObject* thrown) {
    if (!thrown) {
        return;
    }
    glm::vec3 destination = thrown->entity()->Position();
    const platform::Collider* align = thrown->AlignCollider.Get();
    if (thrown->Zone && align) {
        destination = align->ClosestPoint(entity()->Position());
    }
    PursueThrowable(thrown, destination);
}

void QuibblyRabbit::PursueThrowable(ThrowableObject* thrown, const glm::vec3& destination) {
    platform::Log::Info(kFetchingText);
    const platform::Entity* carried = inMouthObject.Get();
    const FerroweAnimations::Animal* animal = MyAnimal();
    // The null test comes first because HasControlOfObject is asked about the same pointer.
    // Something in the mouth blocks a pursuit only while it is active: inMouthObject may still
    // point at an item that is no longer shown.
    if (!thrown || GoingByeBye || !ControllingLocalRabbit() || !PlayerFacade::HasControlOfObject(thrown) ||
        (carried && carried->ActiveSelf()) || (animal && animal->actionID == kNoPursuitActionId)) {
        return;
    }
    // Set before the distance test, so a toy that lands too near or too far to be chased still
    // counts as the user's first fetch.
    if (thrown->ObjectType == ObjectType::FetchToy) {
        playerHasInitiatedFetchAtLeastOnce = true;
    }
    timeOfLastPlayerInteraction = platform::Time::Now();
    const float distance = glm::distance(entity()->Position(), destination);
    // Both limits are exclusive. With a sense distance of 10 and a trigger distance of 1, the
    // rabbit goes for something 5 away but stays put at exactly 1 or exactly 10.
    if (distance >= thrown->MaxSenseDistance || distance <= thrown->ActionTriggerMinDist()) {
        return;
    }
    // The agent's own stopping distance is 0 while it stands; the steering's is the rabbit's reach.
    platform::NavMeshHit hit;
    // The search radius grows with the stopping distance. If no walkable point lies within it, the
    // rabbit carries on with what it was doing. The sampled point, not the raw destination, is
    // compared with the current target, so hit must be filled first.
    if (platform::NavigationSystem::Of(*GetDevice())
            .SamplePosition(destination, hit, kPursuitSampleFactor * StoppingDistance(),
                            platform::kNavAllAreas) &&
        !AlreadyOnTheWayTo(hit.position)) {
        StopDoingEverything(false, hit.position, false);
    }
}

// A thrown object reports the spot under it ten times a second, also while it lies still: starting
// the same walk again each time would stop the rabbit and let it set off anew, so slowly that it
// would barely move.
bool QuibblyRabbit::AlreadyOnTheWayTo(const glm::vec3& point) {
    const FerroweAnimations::AnimalAIControl* control = MyAIControl();
    // Without steering or a current target the answer is false, which lets the walk start.
    return control && control->HasTargetPosition() &&
           glm::distance(control->TargetPosition(), point) < kSamePursuitDistance;
}

void QuibblyRabbit::HandleInteraction(FetchableObject* fetchableObject) {
    if (!fetchableObject || GoingByeBye || !ControllingLocalRabbit() ||
        !PlayerFacade::HasControlOfObject(fetchableObject)) {
        return;
    }
    timeOfLastPlayerInteraction = timeOfLastFetch = platform::Time::Now();
    fetchableObject->OnPickedUp(this);
    inMouthObject =
        fetchableObject->ObjectType == ObjectType::Carrot ? PreaffixedCarrot : PreaffixedFetchObject;
    PickupFetchObjectSPorMP();
    TryReturningFetchable(kDropSpotTries, fetchableObject, nullptr);
}

// Gives no spot when the camera or navigator is absent, when the camera points straight up or
// down, or when no floor or walkable point is found. The caller treats each of these as one failed
// try.
std::optional<glm::vec3> QuibblyRabbit::FetchDropSpot() {
    const platform::Entity* camera = CameraController::MainCameraObj();
    QuibblyPathNavigator* pathing = Navigator();
    if (!camera || !pathing) {
        return std::nullopt;
    }
    glm::vec3 ahead = camera->Forward();
    ahead.y = 0.0f;
    // Normalizing a zero vector would give NaN coordinates. The limit is on the squared length, so
    // it stands for a flat length of 0.0001.
    if (glm::dot(ahead, ahead) < 1e-8f) {
        return std::nullopt;
    }
    // The extra two stopping distances leave room for a walk that ends short. With a closest
    // distance of 1.0 and a stopping distance of 0.25 the spot is 1.5 ahead, and stopping 0.25
    // early on the user's side still leaves 1.25.
    const glm::vec3 above =
        camera->Position() + glm::normalize(ahead) * (closestDistanceToPlayer + 2.0f * StoppingDistance());
    platform::RaycastHit floor;
    // The sphere drops from camera height and the mask 1 << 0 admits layer 0 only.
    if (!platform::Physics::SphereCast(above, kDropSpotSphereRadius, glm::vec3(0.0f, -1.0f, 0.0f), &floor,
                                       kDropSpotSearchDepth, 1 << 0)) {
        return std::nullopt;
    }
    platform::NavMeshHit spot;
    if (!platform::NavigationSystem::Of(*GetDevice())
             .SamplePosition(floor.point, spot, kDropSpotSampleDistance, platform::kNavAllAreas)) {
        return std::nullopt;
    }
    return spot.position;
}

// Walks the item to the drop spot, or waits and calls itself with one try fewer. Starting with 3,
// the calls with 3, 2 and 1 look for a spot and the call with 0 hands the item over regardless, so
// the fetch ends even when no spot turns up.
void QuibblyRabbit::TryReturningFetchable(int32_t retries, FetchableObject* fetchableObject,
                                          std::function<void()> deliveredAction) {
    timeOfLastInitiatedActivity = timeOfLastFetch = platform::Time::Now();
    // The retry and the walk outlast this call, so they hold a reference and ask for the object
    // again when they need it.
    platform::Ref<FetchableObject> fetched(fetchableObject);
    if (retries < 1) {
        if (!IsDressingUp) {
            MoveToProperDistanceFromPlayer(nullptr);
        }
        DeliverFetchable(fetched.Get(), deliveredAction, false);
        return;
    }
    if (IsDressingUp) {
        DeliverFetchable(fetched.Get(), deliveredAction, false);
        return;
    }
    const std::optional<glm::vec3> spot = FetchDropSpot();
    QuibblyPathNavigator* pathing = Navigator();
    FerroweAnimations::AnimalAIControl* control = MyAIControl();
    // The order matters: StartPathing runs only once the spot, navigator and steering are all
    // present.
    if (!spot || !pathing || !control || !pathing->StartPathing(*spot)) {
        After(kDropSpotRetrySeconds, [retries, fetched, deliveredAction](QuibblyRabbit& rabbit) {
            rabbit.TryReturningFetchable(retries - 1, fetched.Get(), deliveredAction);
        });
        return;
    }
    // Kept in the rabbit instead of the arrival handler, so that whichever route finishes the
    // return can take it, and only once.
    returnUnderWay = ReturnUnderWay{fetched, std::move(deliveredAction)};
    control->OnTargetPositionArrived.Add(
        [this](glm::vec3) {
            // The walk to the proper distance comes next, and its arrival must not run this
            // handler again.
            if (FerroweAnimations::AnimalAIControl* arrived = MyAIControl()) {
                arrived->OnTargetPositionArrived.Clear();
            }
            After(kDeliveryPauseSeconds, [](QuibblyRabbit& rabbit) {
                // Dressing up may have begun during the pause; the item is then handed over
                // without another walk.
                if (rabbit.IsDressingUp) {
                    rabbit.DeliverReturnUnderWay(false);
                    return;
                }
                platform::Ref<QuibblyRabbit> self(&rabbit);
                rabbit.MoveToProperDistanceFromPlayer([self] {
                    if (QuibblyRabbit* live = self.Get()) {
                        live->DeliverReturnUnderWay(true);
                    }
                });
            });
        },
        this);
}

void QuibblyRabbit::DeliverReturnUnderWay(bool afterWalk) {
    if (!returnUnderWay) {
        return;
    }
    // The member is emptied before the delivery runs, so a delivered action that starts another
    // return can fill it without being wiped afterwards. The reset is needed because a moved-from
    // optional still holds a value.
    const ReturnUnderWay under = std::move(*returnUnderWay);
    returnUnderWay.reset();
    DeliverFetchable(under.fetched.Get(), under.deliveredAction, afterWalk);
}

// The action runs even if the object has gone, so whoever waits for the delivery is still told.
// After a walk the times are stamped again, since the earlier stamp dates from its start.
void QuibblyRabbit::DeliverFetchable(FetchableObject* fetchableObject,
                                     const std::function<void()>& deliveredAction, bool afterWalk) {
    if (fetchableObject) {
        fetchableObject->OnDelivered();
    }
    if (afterWalk) {
        timeOfLastInitiatedActivity = timeOfLastFetch = platform::Time::Now();
    }
    if (deliveredAction) {
        deliveredAction();
    }
}

void QuibblyRabbit::InitiateFetch() {
    // One initiated fetch at a time; EndInitiatedFetch clears the reference and so allows the
    // next.
    if (myInitiateFetchBehavior) {
        return;
    }
    timeOfLastInitiatedActivity = timeOfLastFetch = platform::Time::Now();
    // This adds up: three initiated fetches raise the limit by three times the step.
    maximumTimeNotFetching += kMoreTimeNotFetching;
    ShowIdea();
    LookAtPlayer(kInitiateFetchLookSeconds);
    auto* fetch = entity()->AddComponent<InitiateFetchBehavior>();
    myInitiateFetchBehavior = fetch;
    platform::Ref<QuibblyRabbit> self(this);
    fetch->OnFetchToyPickedUp = [self] {
        if (QuibblyRabbit* rabbit = self.Get()) {
            rabbit->PickupFetchObjectSPorMP();
        }
    };
    // Delivery and cancellation share one ending, so both empty the mouth and free the way for a
    // new fetch.
    auto ended = [self] {
        if (QuibblyRabbit* rabbit = self.Get()) {
            rabbit->EndInitiatedFetch();
        }
    };
    fetch->OnFetchToyDeliveredToPlayer = ended;
    fetch->OnCancelInitiateFetch = ended;
}

void QuibblyRabbit::EndInitiatedFetch() {
    DropFetchObjectSPorMP();
    myInitiateFetchBehavior = platform::Ref<platform::Behaviour>();
    timeOfLastInitiatedActivity = timeOfLastFetch = platform::Time::Now();
}

}  // namespace tessel
