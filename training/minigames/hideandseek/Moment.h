#pragma once

#include <cstdint>
#include <string>

#include "platform/calendar/DateTime.h"
#include "training/platform/scenes/IGameMoment.h"

namespace Mindloft::MiniGames::HideAndSeek {

// One shot at the hiding robot, logged into the run's result record.
class Moment : public tessel::IGameMoment {
public:
    static constexpr int32_t kActionId = 2;

    // Stamped with the device's current time (UTC).
    Moment(bool success, int32_t turn);

    int32_t GetActionId() const override { return kActionId; }
    platform::DateTime GetTimestamp() const override { return Timestamp; }
    // "Success" → "1" or "0", "Turn" → the level.
    Data GetData() const override;
    // "Success: True; Turn: 2".
    std::string ToString() const;

    platform::DateTime Timestamp;
    // The 0-based level.
    int32_t Turn = 0;
    bool Success = false;
};

}  // namespace Mindloft::MiniGames::HideAndSeek
