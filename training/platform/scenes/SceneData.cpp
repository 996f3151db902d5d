/*
 * Stamps a game run's start and end with the device calendar's local time and collects its moments
 * in a list created by the first one added.
 */
#include "training/platform/scenes/SceneData.h"

#include "platform/calendar/DeviceCalendar.h"

namespace tessel {

SceneDataFromGame::SceneDataFromGame() : TimestampStart(platform::DeviceCalendar::Current().LocalNow()) {}

void SceneDataFromGame::AddMoment(std::shared_ptr<IGameMoment> moment) {
    if (!m_Moments) {
        m_Moments.emplace();
    }
    m_Moments->push_back(std::move(moment));
}

void SceneDataFromGame::End() {
    TimestampEnd = platform::DeviceCalendar::Current().LocalNow();
}

}  // namespace tessel
