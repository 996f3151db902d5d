/*
 * Converts a game's stored sessions and the optional current one to ChartedSession records and
 * hands them to SessionChartBuilder. The steps depend on each other: whether the current session
 * is already stored decides the number of slots, and that decides how many of the newest sessions
 * are copied.
 */
#include "training/platform/charts/SessionsChartLoader.h"

#include <vector>

#include "platform/text/HtmlColor.h"
#include "training/platform/backend/Game.h"
#include "training/platform/charts/SessionChartBuilder.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/seams/TrainingSeams.h"

namespace Mindloft::Charts {
namespace {

ChartedSession Charted(const REST::Data::Session& session) {
    return {session.Score(), session.Timestamp()};
}

}  // namespace

ChartConfig SessionsChartLoader::BuildConfig(REST::Data::Game& game, const REST::Data::Session* current) {
    SessionChartBuilder builder;
    builder.seriesColor = "#" + platform::text::ToHtmlStringRGBA(tessel::TrainingSeams::ThemePrimaryColor());
    builder.categoryLabel = Localization::LocaleManager::Localize(LocalizationKeys::CHART_DATE);

    const std::vector<REST::Data::Session>& sessions = game.LastSessions();
    // Only the last entry is compared, as the list runs oldest first and its newest session is at
    // the end. The check for an empty list must come before back().
    const bool alreadyStored = current && !sessions.empty() && sessions.back().id == current->id;
    const int32_t slots = SessionChartBuilder::StoredSlots(current != nullptr, alreadyStored);
    std::vector<ChartedSession> stored;
    for (const REST::Data::Session& session :
         SessionChartBuilder::Newest(std::span<const REST::Data::Session>(sessions), slots)) {
        stored.push_back(Charted(session));
    }
    // Held in a local so that the pointer given to Build stays valid for the whole call.
    const std::optional<ChartedSession> charted = current ? std::optional(Charted(*current)) : std::nullopt;
    return builder.Build(stored, charted ? &*charted : nullptr, alreadyStored);
}

void SessionsChartLoader::LoadChart(UI::ChartLines* view, REST::Data::Game& game,
                                    const REST::Data::Session* current) {
    SessionChartBuilder::Draw(view, BuildConfig(game, current));
}

}  // namespace Mindloft::Charts
