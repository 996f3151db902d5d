#pragma once

#include <cstdint>
#include <string>

#include "platform/log/Log.h"

namespace Kettleforge::Events {

// The event of a code that a listener is about to be removed from; null, with a warning, when nobody
// was listening for that code.
template <class EventsByCode>
typename EventsByCode::mapped_type* ListenedEventToRemoveFrom(EventsByCode& events, int32_t eventType) {
    auto it = events.find(eventType);
    if (it == events.end()) {
        platform::Log::Warning("Trying to remove a listener, but no one was listening for event: " +
                               std::to_string(eventType));
        return nullptr;
    }
    return &it->second;
}

}  // namespace Kettleforge::Events
