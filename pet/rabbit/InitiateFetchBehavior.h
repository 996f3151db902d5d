#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace tessel {

class PlayerFacade;
class QuibblyPathNavigator;
class QuibblyRabbit;

// The rabbit's own game of fetch: it runs to a spot beyond the user, "finds" a toy there, brings it
// back and puts it into the user's empty launch pad, inviting a throw. Any sign that the user is
// busy (something waits in the pad, a dialog, speaking) ends it at its next step, and so does Stop.
class InitiateFetchBehavior : public platform::Behaviour {
public:
    enum class InitiateFetchState : int32_t {
        FINDING_FETCH_TOY = 0,
        GETTING_FETCH_TOY = 1,
        RETURN_FETCH_TOY = 2,
        TRYING_TO_RETURN_FETCH_TOY = 3
    };

    static constexpr const char* kNoSpotText = "Cant go to spot for toy...need to handle this better";
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kReturnPauseSeconds = 0.5f;
    static constexpr float kSpotBeyondPlayer = 2.0f;
    static constexpr float kSpotSampleDistance = 1.9f;
    static constexpr int32_t kReturnTries = 3;

    std::function<void()> OnFetchToyDeliveredToPlayer;
    std::function<void()> OnFetchToyPickedUp;
    std::function<void()> OnCancelInitiateFetch;
    platform::Ref<QuibblyPathNavigator> navigator;
    platform::Ref<QuibblyRabbit> Rabbit;
    InitiateFetchState State = InitiateFetchState::FINDING_FETCH_TOY;
    bool ShouldStop = false;
    platform::Ref<PlayerFacade> myPlayerFacade;

    void Stop() { ShouldStop = true; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine Steps();
    void CheckPlayer();
    void Cancel();
    std::optional<glm::vec3> SpotForToy();
    void HandleArrival(glm::vec3 arrivedAt);
    void Deliver();
    void StopListeningForArrival();
    PlayerFacade* MyPlayerFacade();

    platform::EventToken arrivalListener = 0;
    bool ended = false;
};

}  // namespace tessel
