/*
 * Turns stored sessions and an optional current one into a chart config, then draws it;
 * SessionChartBuilder does the work for both steps.
 */
#include "training/platform/charts/MemoryWallSessionsChartLoader.h"

namespace Mindloft::Charts {

ChartConfig MemoryWallSessionsChartLoader::BuildConfig(std::span<const ChartedSession> lastSessions,
                                                       const std::optional<ChartedSession>& current) {
    SessionChartBuilder builder;
    builder.seriesColor = kSeriesColor;
    builder.categoryLabel = kCategoryLabel;
    // The number of stored sessions to keep depends on whether a current session is also shown.
    const int32_t slots = SessionChartBuilder::StoredSlots(current.has_value(), false);
    // The pointer refers to the caller's optional and is null without a current session.
    return builder.Build(SessionChartBuilder::Newest(lastSessions, slots), current ? &*current : nullptr,
                         false);
}

void MemoryWallSessionsChartLoader::LoadChart(UI::ChartLines* view,
                                              std::span<const ChartedSession> lastSessions,
                                              const std::optional<ChartedSession>& current) {
    SessionChartBuilder::Draw(view, BuildConfig(lastSessions, current));
}

}  // namespace Mindloft::Charts
