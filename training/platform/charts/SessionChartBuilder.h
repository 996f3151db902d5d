#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/calendar/DateTime.h"
#include "training/platform/charts/ChartConfig.h"

namespace Mindloft::Charts {

namespace UI {
class ChartLines;
}

// One game session as a session chart shows it: its score and its local start time (none when the
// session has no time; it is then left out).
struct ChartedSession {
    int32_t score = 0;
    std::optional<platform::DateTime> timestamp;
};

// The chart of a game's last sessions that both session loaders draw: seven slots, the stored
// sessions oldest first, then the current one, then empty placeholders; dates as categories and the
// scores on an axis from 0 to a round value above the best of them.
class SessionChartBuilder {
public:
    static constexpr int32_t kSlots = 7;
    static constexpr int32_t kDividers = 4;
    static constexpr float kPlaceholderValue = -1;
    static constexpr int32_t kScoreWithoutBest = 1000;
    static constexpr const char* kQuantityLabel = "Score";

    std::string seriesColor;  // for the series and every drawn category
    std::string categoryLabel;

    // How many stored sessions fit beside the current one: 7 without it (or when it is the last stored
    // session already), else 6.
    static int32_t StoredSlots(bool hasCurrent, bool currentAlreadyStored);
    // The newest `slots` of a list of sessions, oldest first.
    template <typename T>
    static std::span<const T> Newest(std::span<const T> sessions, int32_t slots);

    // `stored` holds the sessions to draw, oldest first and no more than StoredSlots. When the current
    // session counts as already stored it is the last of them and is drawn after the others.
    ChartConfig Build(std::span<const ChartedSession> stored, const ChartedSession* current,
                      bool currentAlreadyStored) const;

    // Clears the view and draws the chart there.
    static void Draw(UI::ChartLines* view, const ChartConfig& config);

    // The category of a session: its local date as "MM/dd" with the current culture's separator.
    static std::string DateLabel(const platform::DateTime& local);

private:
    void AddSession(ChartConfig& config, const ChartedSession& session, int32_t& bestScore) const;
};

template <typename T>
std::span<const T> SessionChartBuilder::Newest(std::span<const T> sessions, int32_t slots) {
    const auto count = static_cast<size_t>(std::max(slots, 0));
    return sessions.size() > count ? sessions.last(count) : sessions;
}

}  // namespace Mindloft::Charts
