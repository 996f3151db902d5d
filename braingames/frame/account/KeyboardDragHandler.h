#pragma once

#include "platform/core/Behaviour.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

// Lets the keyboard be dragged: it follows the pointer's screen position, at depth 0.
class KeyboardDragHandler : public platform::Behaviour, public platform::events::DragHandler {
public:
    void OnDrag(platform::events::PointerEventData& eventData) override;
};

}  // namespace tessel
