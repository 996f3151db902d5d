/*
 * Records the outcome, round and level of a pick and gives them out as key and value texts or as
 * one line.
 */
#include "training/minigames/memorywall/Moment.h"

#include "platform/calendar/DeviceCalendar.h"

namespace Mindloft::MiniGames::MemoryWall {

// The clock is read here, so the object has to be made at the time of the pick.
Moment::Moment(bool success, int32_t roundNumber, int32_t level)
    : Timestamp(platform::DeviceCalendar::Current().UtcNow()),
      Success(success),
      RoundNumber(roundNumber),
      Level(level) {}

tessel::IGameMoment::Data Moment::GetData() const {
    return {{"Accuracy", Success ? "1" : "0"},
            {"Round", std::to_string(RoundNumber)},
            {"Level", std::to_string(Level)}};
}

std::string Moment::ToString() const {
    return std::string("Success: ") + (Success ? "True" : "False") +
           "; Round: " + std::to_string(RoundNumber) + "; Level: " + std::to_string(Level);
}

}  // namespace Mindloft::MiniGames::MemoryWall
