#pragma once

#include "app/position/UserPosition.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

namespace Position {
class TesselPositionController;
}

// The older teleport hotspot: the same hover, marker and move as the tutorial-aware one, without any
// tutorial rule, and with its position controller set in the scene.
class TesselPosition : public platform::Behaviour,
                       public platform::events::PointerEnterHandler,
                       public platform::events::PointerExitHandler,
                       public platform::events::PointerClickHandler {
public:
    Position::UserPosition m_AssociatedPosition = Position::UserPosition::Entertainment;
    platform::Ref<Position::TesselPositionController> m_PositionController;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;
};

}  // namespace tessel
