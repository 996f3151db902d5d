#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "toolkit/events/KFEventData.h"

namespace tessel {

// A bus payload carrying a proposed name for the rabbit.
class NameChangedEventData : public KFEventData {
public:
    NameChangedEventData(int32_t eventType, void* source, std::string value)
        : KFEventData(eventType, source), Value(std::move(value)) {}

    std::string Value;
};

// The payload as a NameChangedEventData, or null when it is of another kind.
inline const NameChangedEventData* AsNameChangedEventData(const KFEventData& payload) {
    return dynamic_cast<const NameChangedEventData*>(&payload);
}

}  // namespace tessel
