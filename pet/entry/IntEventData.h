#pragma once

#include <cstdint>

#include "toolkit/events/KFEventData.h"

namespace tessel {

// A bus payload carrying a number (the speech processor's new state, for one). Listeners take it
// through AsIntEventData, never by assuming the kind of a payload.
class IntEventData : public KFEventData {
public:
    IntEventData(int32_t eventType, void* source, int32_t value)
        : KFEventData(eventType, source), Value(value) {}

    int32_t Value;
};

// The payload as an IntEventData, or null when it is of another kind.
inline const IntEventData* AsIntEventData(const KFEventData& payload) {
    return dynamic_cast<const IntEventData*>(&payload);
}

}  // namespace tessel
