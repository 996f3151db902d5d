/*
 * Runs the rabbit's fetch as a small state machine. Steps polls every 0.1 s, starts the walk to
 * the toy and later the return, while two callbacks move things on between polls: HandleArrival
 * picks the toy up and Deliver hands it over. CheckPlayer turns a busy user into ShouldStop, which
 * Steps answers with Cancel. `ended` lets either Cancel or Deliver finish the fetch, and whichever
 * does destroys the component.
 */
#include "pet/rabbit/InitiateFetchBehavior.h"

#include <glm/geometric.hpp>

#include "app/rig/CameraController.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavigationSystem.h"

namespace tessel {

PlayerFacade* InitiateFetchBehavior::MyPlayerFacade() {
    if (!myPlayerFacade) {
        myPlayerFacade = platform::FindFirst<PlayerFacade>();
    }
    return myPlayerFacade.Get();
}

void InitiateFetchBehavior::Start() {
    Rabbit = GetComponent<QuibblyRabbit>();
    navigator = GetComponent<QuibblyPathNavigator>();
    State = InitiateFetchState::FINDING_FETCH_TOY;
    StartRoutine(Steps());
}

// The arrival listener holds a plain `this`, so it must not outlive the component.
void InitiateFetchBehavior::OnDestroy() {
    StopListeningForArrival();
}

// Sets the flag but never clears it: a user who was busy for a moment still ends the fetch, at the
// next step.
void InitiateFetchBehavior::CheckPlayer() {
    PlayerFacade* facade = MyPlayerFacade();
    if (facade && (facade->PlayerEngagedInActivity() || facade->PlayerHasDialogOpen())) {
        ShouldStop = true;
    }
}

void InitiateFetchBehavior::Cancel() {
    if (ended) {
        return;
    }
    // Set before the callback runs, so a Deliver that comes in from there does nothing.
    ended = true;
    StopListeningForArrival();
    if (OnCancelInitiateFetch) {
        OnCancelInitiateFetch();
    }
    platform::Destroy(this);
}

platform::Routine InitiateFetchBehavior::Steps() {
    while (!ended) {
        CheckPlayer();
        if (ShouldStop) {
            Cancel();
            co_return;
        }
        if (State == InitiateFetchState::FINDING_FETCH_TOY) {
            const std::optional<glm::vec3> spot = SpotForToy();
            QuibblyPathNavigator* pathing = navigator.Get();
            QuibblyRabbit* rabbit = Rabbit.Get();
            FerroweAnimations::AnimalAIControl* control = rabbit ? rabbit->MyAIControl() : nullptr;
            // The walk is started last, once there is a control to report the arrival. If anything
            // fails the state stays as it is, and the search is repeated 0.1 s later.
            if (spot && pathing && control && pathing->StartPathing(*spot)) {
                arrivalListener = control->OnTargetPositionArrived.Add(
                    [this](glm::vec3 arrivedAt) { HandleArrival(arrivedAt); }, this);
                State = InitiateFetchState::GETTING_FETCH_TOY;
            } else {
                platform::Log::Warning(kNoSpotText);
            }
        } else if (State == InitiateFetchState::RETURN_FETCH_TOY) {
            co_await platform::WaitForSeconds(kReturnPauseSeconds);
            // The user may have become busy during the half-second pause, so this is asked again
            // before the return begins.
            CheckPlayer();
            if (ShouldStop) {
                Cancel();
                co_return;
            }
            if (QuibblyRabbit* rabbit = Rabbit.Get()) {
                // The return can finish after this component is gone, so its callback holds a Ref
                // and not `this`.
                platform::Ref<InitiateFetchBehavior> self(this);
                rabbit->TryReturningFetchable(kReturnTries, nullptr, [self] {
                    if (InitiateFetchBehavior* live = self.Get()) {
                        live->Deliver();
                    }
                });
            }
            State = InitiateFetchState::TRYING_TO_RETURN_FETCH_TOY;
        }
        co_await platform::WaitForSeconds(kStepSeconds);
    }
}

// Beyond the user as seen from the rabbit, at the rabbit's height.
std::optional<glm::vec3> InitiateFetchBehavior::SpotForToy() {
    const platform::Entity* camera = CameraController::MainCameraObj();
    QuibblyRabbit* rabbit = Rabbit.Get();
    if (!camera || !rabbit) {
        return std::nullopt;
    }
    const glm::vec3 from = rabbit->entity()->Position();
    glm::vec3 player = camera->Position();
    player.y = from.y;
    const glm::vec3 away = player - from;
    // Closer than 0.0001 there is no usable direction, and normalizing a zero vector would give
    // NaN.
    if (glm::dot(away, away) < 1e-8f) {
        return std::nullopt;
    }
    // With the rabbit at (0, 0, 1.5) and the camera at (0, 1.6, 0), the search is centred on (0,
    // 0, -2). Its radius of 1.9 is less than the 2.0 beyond the user, so a hit cannot land right
    // at the user.
    platform::NavMeshHit hit;
    if (!platform::NavigationSystem::Of(*GetDevice())
             .SamplePosition(player + glm::normalize(away) * kSpotBeyondPlayer, hit, kSpotSampleDistance,
                             platform::kNavAllAreas)) {
        return std::nullopt;
    }
    return hit.position;
}

void InitiateFetchBehavior::HandleArrival(glm::vec3) {
    CheckPlayer();
    if (ShouldStop) {
        return;
    }
    // Removed before the return walk, whose own arrival would otherwise count as a second pick-up.
    StopListeningForArrival();
    if (OnFetchToyPickedUp) {
        OnFetchToyPickedUp();
    }
    State = InitiateFetchState::RETURN_FETCH_TOY;
}

void InitiateFetchBehavior::Deliver() {
    CheckPlayer();
    // On a stop it leaves without ending, so that Steps does the cancelling.
    if (ShouldStop || ended) {
        return;
    }
    ended = true;
    if (PlayerFacade* facade = MyPlayerFacade()) {
        facade->QueueRabbitInitiatedFetchToy();
    }
    if (OnFetchToyDeliveredToPlayer) {
        OnFetchToyDeliveredToPlayer();
    }
    platform::Destroy(this);
}

// A token of 0 means nothing is registered, so Cancel and the later OnDestroy can both call this.
void InitiateFetchBehavior::StopListeningForArrival() {
    if (arrivalListener == 0) {
        return;
    }
    if (QuibblyRabbit* rabbit = Rabbit.Get()) {
        if (FerroweAnimations::AnimalAIControl* control = rabbit->MyAIControl()) {
            control->OnTargetPositionArrived.Remove(arrivalListener);
        }
    }
    arrivalListener = 0;
}

}  // namespace tessel
