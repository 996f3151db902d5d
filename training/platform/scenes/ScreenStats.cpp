/*
 * Puts one game's statistics on the screen: the chart, three numbers and a no-data label, each of
 * them skipped when it is not set.
 */
#include "training/platform/scenes/ScreenStats.h"

#include <string>

#include "platform/core/Entity.h"
#include "training/platform/charts/SessionsChartLoader.h"

namespace Mindloft::Tessel {

void ScreenStats::SetData(REST::Data::Game& game, const REST::Data::Session* session) {
    const bool noHistory = game.LastSessions().empty();
    // A session just played is enough for a chart even when no history is stored; the no-data text
    // is written only when both are missing.
    if (session || !noHistory) {
        if (_chart) {
            Charts::SessionsChartLoader::LoadChart(_chart.Get(), game, session);
        }
    } else if (_labelNoData) {
        _labelNoData->SetText(kNoDataText);
    }
    if (_labelNoData) {
        _labelNoData->entity()->SetActive(noHistory);
    }
    // Without a session the score reads 0; the other two numbers come from the game.
    Show(_labelScore, session ? session->Score() : 0);
    Show(_labelHighscore, game.Highscore());
    Show(_labelTimesPlayed, game.TimesPlayed());
}

void ScreenStats::Show(const platform::Ref<platform::ui::Text>& label, int32_t value) {
    if (label) {
        label->SetText(std::to_string(value));
    }
}

void ScreenStats::UI_Button_Click(int32_t action) {
    if (Action) {
        Action(this, static_cast<ActionType>(action));
    }
}

}  // namespace Mindloft::Tessel
