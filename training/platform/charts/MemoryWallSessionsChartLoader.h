#pragma once

#include <optional>
#include <span>

#include "training/platform/charts/ChartConfig.h"
#include "training/platform/charts/SessionChartBuilder.h"

namespace Mindloft::Charts {

namespace UI {
class ChartLines;
}

// Draws the stand-alone Memory Wall's stored sessions as a line chart in the game's own blue: the
// newest sessions oldest first, then the current session when one is given.
class MemoryWallSessionsChartLoader {
public:
    static constexpr const char* kSeriesColor = "#2E88E8";
    static constexpr const char* kCategoryLabel = "Date";

    // `lastSessions`: the game record's sessions in stored order (oldest first), each with its score and
    // start time; they are read, never changed.
    static void LoadChart(UI::ChartLines* view, std::span<const ChartedSession> lastSessions,
                          const std::optional<ChartedSession>& current);
    static ChartConfig BuildConfig(std::span<const ChartedSession> lastSessions,
                                   const std::optional<ChartedSession>& current);
};

}  // namespace Mindloft::Charts
