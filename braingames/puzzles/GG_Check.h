#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

class GG_GamePlayManager;

// On every groove: a click on its collider hands the groove to the game's manager.
class GG_Check : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    platform::Ref<GG_GamePlayManager> gg;

    void Checking();
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Start() override;
};

}  // namespace tessel
