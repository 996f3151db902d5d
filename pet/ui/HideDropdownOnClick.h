#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

class HideDropdownButton;

// A click on this element closes the see-all dropdown.
class HideDropdownOnClick : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    platform::Ref<HideDropdownButton> target;

    void OnPointerClick(platform::events::PointerEventData& eventData) override;
};

}  // namespace tessel
