/*
 * Fills a chart and three labels from the stored sessions each time the screen is shown, and
 * passes its two buttons on as Action. The figures are read once per showing, so a game must be
 * stored before Enable(true) to be counted. The chart and labels are optional.
 */
#include "training/minigames/memorywall/shell/MemoryWallScreenStats.h"

#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "training/minigames/EventSlot.h"
#include "training/minigames/memorywall/shell/DataManager.h"
#include "training/platform/charts/MemoryWallSessionsChartLoader.h"

namespace Mindloft::MemoryWall {

void MemoryWallScreenStats::Awake() {
    const std::pair<platform::ui::Button*, ActionType> buttons[] = {{_buttonGame.Get(), ActionType::Game},
                                                                    {_buttonClose.Get(), ActionType::Close}};
    for (const auto& [button, action] : buttons) {
        if (button) {
            button->onClick.Add([this, number = static_cast<int32_t>(action)] { UI_Button_Click(number); },
                                this);
        }
    }
}

void MemoryWallScreenStats::Enable(bool enable) {
    entity()->SetActive(enable);
    if (enable) {
        ShowStatistics();
    }
}

void MemoryWallScreenStats::ShowStatistics() {
    // Without a store the labels and the chart keep what they showed before.
    if (!m_DataManager) {
        return;
    }
    Game& game = m_DataManager->Data();
    // A reference into the store's own list, used only within this call.
    const std::vector<Session>& sessions = game.LastSessions();
    // The chart loader reads each session's score and local start time.
    std::vector<Charts::ChartedSession> charted;
    charted.reserve(sessions.size());
    for (const Session& session : sessions) {
        charted.push_back({session.Score(), session.Timestamp()});
    }
    if (_chart) {
        Charts::MemoryWallSessionsChartLoader::LoadChart(_chart.Get(), charted, std::nullopt);
    }
    if (_labelScore) {
        // New sessions are added at the end, so back() is the latest game: after 150 and then 90
        // this label shows 90 while the best stays 150. An empty list has no back(), hence the
        // "0".
        _labelScore->SetText(sessions.empty() ? "0" : std::to_string(sessions.back().Score()));
    }
    if (_labelHighscore) {
        _labelHighscore->SetText(std::to_string(game.Highscore()));
    }
    if (_labelTimesPlayed) {
        _labelTimesPlayed->SetText(std::to_string(game.TimesPlayed()));
    }
}

void MemoryWallScreenStats::UI_Button_Click(int32_t action) {
    MiniGames::Raise(Action, this, static_cast<ActionType>(action));
}

}  // namespace Mindloft::MemoryWall
