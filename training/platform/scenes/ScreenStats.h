#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "training/platform/backend/Game.h"
#include "training/platform/backend/Session.h"
#include "training/platform/charts/ChartLines.h"
#include "training/platform/scenes/ScreenBase.h"

namespace Mindloft::Tessel {

// The user's statistics for the game: the chart of the last sessions, the score of the session just
// played, the best score and how often the game was played.
class ScreenStats : public ScreenBase {
public:
    enum class ActionType : int32_t { Game = 0, Close = 1 };
    using OnAction = std::function<void(ScreenStats* screen, ActionType action)>;
    static constexpr const char* kNoDataText = "No data";

    // Set in the scene.
    platform::Ref<Charts::UI::ChartLines> _chart;
    platform::Ref<platform::ui::Text> _labelScore;
    platform::Ref<platform::ui::Text> _labelHighscore;
    platform::Ref<platform::ui::Text> _labelTimesPlayed;
    platform::Ref<platform::ui::Text> _labelNoData;

    // Single handler: setting one replaces the previous one.
    OnAction Action;

    // `session` is the one just played, or none.
    void SetData(REST::Data::Game& game, const REST::Data::Session* session);
    void UI_Button_Click(int32_t action);

private:
    static void Show(const platform::Ref<platform::ui::Text>& label, int32_t value);
};

}  // namespace Mindloft::Tessel
