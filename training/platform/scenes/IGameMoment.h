#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/calendar/DateTime.h"

namespace tessel {

// One logged event of a training game, added to the game's result record.
class IGameMoment {
public:
    // Values by name, in the order the game gives them.
    using Data = std::vector<std::pair<std::string, std::string>>;

    virtual ~IGameMoment() = default;
    virtual int32_t GetActionId() const = 0;
    // The local date and time the game recorded for the event.
    virtual platform::DateTime GetTimestamp() const = 0;
    // A new map on each call; values are decimal integers.
    virtual Data GetData() const = 0;
};

}  // namespace tessel
