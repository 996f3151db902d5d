#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

class HideDropdownButton;

// A command in the see-all list: a click gives the command its object is named after, as if the
// user had said it, and closes the list.
class ExecuteVoiceCommandOnClick : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    platform::Ref<HideDropdownButton> hideButton;

    void OnPointerClick(platform::events::PointerEventData& eventData) override;
};

}  // namespace tessel
