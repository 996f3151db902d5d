#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

class PD_GamePlayManager;

// On every pipe piece: a click on its collider hands the piece to the game's manager to turn.
class PD_Check : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    platform::Ref<PD_GamePlayManager> pd;

    void Checking();
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Start() override;
};

}  // namespace tessel
