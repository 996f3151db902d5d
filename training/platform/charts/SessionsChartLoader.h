#pragma once

#include "training/platform/charts/ChartConfig.h"

namespace Mindloft::REST::Data {
struct Game;
struct Session;
}  // namespace Mindloft::REST::Data

namespace Mindloft::Charts {

namespace UI {
class ChartLines;
}

// Draws a game's last sessions from the backend as a line chart: one dot per session at its score,
// labelled with its date, in the theme's primary colour; the current session (when given) last.
class SessionsChartLoader {
public:
    static constexpr const char* DATE_FORMAT = "MM/dd";

    // Builds the chart, then clears the view and draws it there. The game's own list of sessions is
    // left as it is.
    static void LoadChart(UI::ChartLines* view, REST::Data::Game& game, const REST::Data::Session* current);
    static ChartConfig BuildConfig(REST::Data::Game& game, const REST::Data::Session* current);
};

}  // namespace Mindloft::Charts
