#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

class UB_GamePlayManager;

// On every block of an Unblocked wall: whether it filled a gap, its place in the wall's creation
// order, and a click on its collider handed to the game's manager.
class UB_GameObject : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    bool ans = false;
    int32_t myNumber = 0;
    platform::Ref<UB_GamePlayManager> man;

    void Check();
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Start() override;
};

}  // namespace tessel
