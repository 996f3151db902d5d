/*
 * Turns a list of sessions into a chart configuration. Build creates the series and the category
 * axis first, because AddSession appends to both: a score and its date label go in as a pair, so
 * they share an index. The best score gathered on the way then sets the top of the quantity axis.
 * Callers cut the list to StoredSlots beforehand; with a longer one the loop would end before it
 * reaches the current session.
 */
#include "training/platform/charts/SessionChartBuilder.h"

#include <algorithm>

#include "platform/calendar/CultureDateFormat.h"
#include "training/platform/charts/ChartLines.h"
#include "training/platform/charts/SessionsChartLoader.h"
#include "training/platform/localization/LocaleManager.h"

namespace Mindloft::Charts {

int32_t SessionChartBuilder::StoredSlots(bool hasCurrent, bool currentAlreadyStored) {
    return !hasCurrent || currentAlreadyStored ? kSlots : kSlots - 1;
}

ChartConfig SessionChartBuilder::Build(std::span<const ChartedSession> stored, const ChartedSession* current,
                                       bool currentAlreadyStored) const {
    ChartConfig config;
    Charts::DataSeries series;
    series.ColorHex = seriesColor;
    config.AddDataSeries(std::move(series));
    config.CategoryAxis.emplace().Label = categoryLabel;

    const auto used = static_cast<int32_t>(stored.size());
    const int32_t slots = StoredSlots(current != nullptr, currentAlreadyStored);
    int32_t bestScore = 0;
    // Runs one step past the last slot because the step at a == used is kept for the current
    // session. With three stored and no current one, steps 0 to 2 draw, step 3 adds nothing and
    // steps 4 to 7 add placeholders: seven points.
    for (int32_t a = 0; a <= slots; ++a) {
        if (a < used) {
            // The stored copy of the current session is passed over; the step at a == used draws
            // it from `current` instead.
            if (!(currentAlreadyStored && a == used - 1)) {
                AddSession(config, stored[static_cast<size_t>(a)], bestScore);
            }
        } else if (a == used) {
            if (current) {
                AddSession(config, *current, bestScore);
            }
        } else {
            config.DataSeries->front().AddDataPoint(DataPoint(kPlaceholderValue));
            config.CategoryAxis->AddCategory("");
        }
    }

    AxisQuantity& axis = config.QuantityAxis.emplace();
    axis.Label = kQuantityLabel;
    axis.DividersCount = kDividers;
    axis.Min = 0;
    axis.CalculateMaxMin(0, static_cast<float>(bestScore == 0 ? kScoreWithoutBest : bestScore));
    return config;
}

void SessionChartBuilder::AddSession(ChartConfig& config, const ChartedSession& session,
                                     int32_t& bestScore) const {
    // No placeholder takes the place of a session without a time, so the chart has one point
    // fewer.
    if (!session.timestamp) {
        return;
    }
    config.DataSeries->front().AddDataPoint(DataPoint(static_cast<float>(session.score)));
    config.CategoryAxis->AddCategory(DateLabel(*session.timestamp), seriesColor);
    bestScore = std::max(bestScore, session.score);
}

void SessionChartBuilder::Draw(UI::ChartLines* view, const ChartConfig& config) {
    if (view) {
        view->Clear();
        view->CreateChart(config);
    }
}

std::string SessionChartBuilder::DateLabel(const platform::DateTime& local) {
    return platform::FormatDate(local, SessionsChartLoader::DATE_FORMAT,
                                Localization::LocaleManager::CultureName());
}

}  // namespace Mindloft::Charts
