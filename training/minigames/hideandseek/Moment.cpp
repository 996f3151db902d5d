/*
 * Records the outcome of one turn with the UTC time of its construction, and gives it out as
 * string pairs or as one line of text, both without the time.
 */
#include "training/minigames/hideandseek/Moment.h"

#include "platform/calendar/DeviceCalendar.h"

namespace Mindloft::MiniGames::HideAndSeek {

Moment::Moment(bool success, int32_t turn)
    : Timestamp(platform::DeviceCalendar::Current().UtcNow()), Turn(turn), Success(success) {}

tessel::IGameMoment::Data Moment::GetData() const {
    return {{"Success", Success ? "1" : "0"}, {"Turn", std::to_string(Turn)}};
}

std::string Moment::ToString() const {
    return std::string("Success: ") + (Success ? "True" : "False") + "; Turn: " + std::to_string(Turn);
}

}  // namespace Mindloft::MiniGames::HideAndSeek
