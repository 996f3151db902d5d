#pragma once

#include <cstdint>

#include "braingames/memory/CRY_GamePlayManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

// A CrystalObjects spawn position's click: it hands its index to the manager. Positions take clicks
// only while they are shown, after the last move of a round.
class CRY_SpawnPosition : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    platform::Ref<CRY_GamePlayManager> manager;
    int32_t index = 0;

    void OnPointerClick(platform::events::PointerEventData& /*eventData*/) override {
        if (manager) {
            manager->Check(index);
        }
    }
};

}  // namespace tessel
