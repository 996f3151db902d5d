#pragma once

#include <cstdint>

#include "toolkit/events/KFEventListener.h"

namespace Kettleforge::Events {

// A listener for one code that can be switched on and off with the bus.
class KFEventConsumerWrapper {
public:
    KFEventConsumerWrapper(int32_t eventId, KFEventListener action)
        : eventId(eventId), action(std::move(action)) {}

    void StartListening();
    void StopListening();
    bool IsListening() const { return isListening; }
    int32_t EventId() const { return eventId; }

private:
    int32_t eventId;
    bool isListening = false;
    KFEventListener action;
};

}  // namespace Kettleforge::Events
