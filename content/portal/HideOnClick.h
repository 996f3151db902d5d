#pragma once

#include "platform/core/Behaviour.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

// A click target that closes the photo wall's viewer.
class HideOnClick : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    void OnPointerClick(platform::events::PointerEventData& eventData) override;
};

}  // namespace tessel
