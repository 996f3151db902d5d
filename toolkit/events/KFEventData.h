#pragma once

#include <cstdint>

namespace tessel {

// Base of every event payload: the event code and the sender (may be empty). Senders create it,
// listeners only read it; subclasses add their own fields.
class KFEventData {
public:
    KFEventData(int32_t eventType, void* source) : EventType(eventType), Source(source) {}
    virtual ~KFEventData() = default;

    int32_t EventType;
    void* Source;
};

}  // namespace tessel
