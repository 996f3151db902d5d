#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

// Tells when the pointer presses its object and when it lets go: the hold-to-talk button listens
// between the two.
class TalkButtonPress : public platform::Behaviour,
                        public platform::events::PointerDownHandler,
                        public platform::events::PointerUpHandler {
public:
    platform::Event<> OnPressed;
    platform::Event<> OnReleased;

    void OnPointerDown(platform::events::PointerEventData&) override { OnPressed.Invoke(); }
    void OnPointerUp(platform::events::PointerEventData&) override { OnReleased.Invoke(); }
};

}  // namespace tessel
