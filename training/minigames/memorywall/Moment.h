#pragma once

#include <cstdint>
#include <string>

#include "platform/calendar/DateTime.h"
#include "training/platform/scenes/IGameMoment.h"

namespace Mindloft::MiniGames::MemoryWall {

// One pick on the wall.
class Moment : public tessel::IGameMoment {
public:
    static constexpr int32_t kActionId = 3;

    // Stamped with the device's current time (UTC). Round and level count from 1.
    Moment(bool success, int32_t roundNumber, int32_t level);

    int32_t GetActionId() const override { return kActionId; }
    platform::DateTime GetTimestamp() const override { return Timestamp; }
    // "Accuracy" ("1" or "0"), "Round" and "Level".
    Data GetData() const override;
    // "Success: True; Round: 1; Level: 1".
    std::string ToString() const;

    platform::DateTime Timestamp;
    bool Success = false;
    int32_t RoundNumber = 0;
    int32_t Level = 0;
};

}  // namespace Mindloft::MiniGames::MemoryWall
