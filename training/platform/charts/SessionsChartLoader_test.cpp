/*
 * Checks the session charts from their configuration to the drawn view. The fixture pins the
 * clock, the time zone, the theme colour and the locale, so labels and colours can be compared
 * with literals. Small helpers build a Game from scores and read values and categories back out of
 * a ChartConfig. One test draws into a real ChartLines view, and the last one feeds ChartedSession
 * records straight to the memory wall loader.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "training/platform/backend/Game.h"
#include "training/platform/charts/ChartLayouts.h"
#include "training/platform/charts/ChartLines.h"
#include "training/platform/charts/ChartTemplates.h"
#include "training/platform/charts/DataSections.h"
#include "training/platform/charts/MemoryWallSessionsChartLoader.h"
#include "training/platform/charts/SessionsChartLoader.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/testing/FakeSeams.h"

namespace Mindloft::Charts {
namespace {

using REST::Data::Game;
using REST::Data::Session;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// 2026-06-15 10:00:00 UTC, and one day in seconds.
constexpr int64_t kNow = 1781517600;
constexpr int64_t kDay = 86400;

// The id matters as much as the score: BuildConfig compares ids to tell whether the current
// session is the last stored one. A startedAt of -1 gives a session without a timestamp.
Session MakeSession(int32_t id, int32_t score, int64_t startedAt) {
    Session session;
    session.id = id;
    session.score = score;
    session.started_at = startedAt;
    return session;
}

// A game whose stored sessions are given oldest first (the backend lists them newest first).
Game GameWith(std::vector<Session> oldestFirst) {
    Game game;
    game.Meta = std::make_shared<REST::Data::GameMeta>();
    game.Meta->sessions.emplace(oldestFirst.rbegin(), oldestFirst.rend());
    return game;
}

// Sessions with ids 1..n on the n days before today, with the given scores.
std::vector<Session> Stored(const std::vector<int32_t>& scores) {
    std::vector<Session> sessions;
    const auto count = static_cast<int64_t>(scores.size());
    for (int64_t i = 0; i < count; ++i) {
        // The last score lands one day before kNow and the first `count` days before it: three
        // scores are 3, 2 and 1 days old.
        sessions.push_back(MakeSession(static_cast<int32_t>(i + 1), scores[static_cast<size_t>(i)],
                                       kNow - (count - i) * kDay));
    }
    return sessions;
}

// Reads the first series, the only one the builder makes. Placeholders appear in the result as -1.
std::vector<float> Values(const ChartConfig& config) {
    std::vector<float> values;
    for (const DataPoint& point : config.DataSeries->front().DataPoints) {
        values.push_back(point.Value());
    }
    return values;
}

// An axis without categories gives an empty list, so a comparison fails with a readable
// difference. The axis itself has to exist.
std::vector<std::string> Categories(const ChartConfig& config) {
    return config.CategoryAxis->Categories.value_or(std::vector<std::string>());
}

class SessionCharts : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DeviceCalendar::Current().SetUtcNow(static_cast<double>(kNow));
        platform::DeviceCalendar::Current().SetTimeZone("Etc/UTC");
        tessel::Seam<tessel::IThemeSwitcher>::Set(themes);
        // Gives "#3366CCFF" in the charts: 0.2, 0.4 and 0.8 of 255 are 51, 102 and 204, which are
        // 33, 66 and CC in hex, and the full alpha is FF.
        themes.primary = platform::Color(0.2f, 0.4f, 0.8f, 1);
        Localization::LocaleManager::SetLocale(Localization::Locale::en_US);
    }
    // The seam was given `themes`, a member of this fixture, so it is reset before that member is
    // destroyed.
    void TearDown() override { tessel::Seam<tessel::IThemeSwitcher>::Reset(); }

    platform::Device device;
    tessel::testing::FakeThemes themes;
};

// Each case lists the stored sessions, the current one and the expected points, labels and axis
// top. The tops show the rounding: a best score of 30 gives 50, 120 gives 500 and 730 gives 1000.
// Without a score above 0 the builder scales for 1000, which gives 5000.
TEST_F(SessionCharts, SlotsFillOldestFirstWithTheCurrentSessionAndPlaceholders) {
    const Session current = MakeSession(99, 320, kNow);
    struct Case {
        const char* name;
        std::vector<Session> stored;
        const Session* current;
        std::vector<float> values;
        std::vector<std::string> categories;
        float max;
    };
    std::vector<Session> tenEndingWithCurrent = Stored({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Sharing the id of `current` makes the loader count this session as stored. All seven slots
    // then go to stored sessions, scores 4 to 10, and the 10 is drawn as the 320 of the current
    // record.
    tenEndingWithCurrent.back().id = current.id;
    std::vector<Session> withoutTime = Stored({10, 20, 30});
    // Takes the time from the middle session only. It drops out and leaves no gap: 10, 30 and four
    // placeholders make six points, not seven.
    withoutTime[1].started_at = -1;
    const std::vector<Case> cases = {
        {"no stored session",
         {},
         &current,
         {320, -1, -1, -1, -1, -1, -1},
         {"06/15", "", "", "", "", "", ""},
         500},
        // The current session is the last stored one: it is drawn once, last, as the given record.
        {"ten stored ending with the current one",
         tenEndingWithCurrent,
         &current,
         {4, 5, 6, 7, 8, 9, 320},
         {"06/08", "06/09", "06/10", "06/11", "06/12", "06/13", "06/15"},
         500},
        {"three stored and a separate current one",
         Stored({100, 200, 300}),
         &current,
         {100, 200, 300, 320, -1, -1, -1},
         {"06/12", "06/13", "06/14", "06/15", "", "", ""},
         500},
        {"three stored scores of 0",
         Stored({0, 0, 0}),
         nullptr,
         {0, 0, 0, -1, -1, -1, -1},
         {"06/12", "06/13", "06/14", "", "", "", ""},
         5000},
        {"best score 730",
         Stored({730, 12}),
         nullptr,
         {730, 12, -1, -1, -1, -1, -1},
         {"06/13", "06/14", "", "", "", "", ""},
         1000},
        {"best score 120",
         Stored({120}),
         nullptr,
         {120, -1, -1, -1, -1, -1, -1},
         {"06/14", "", "", "", "", "", ""},
         500},
        {"best score 7",
         Stored({7}),
         nullptr,
         {7, -1, -1, -1, -1, -1, -1},
         {"06/14", "", "", "", "", "", ""},
         10},
        {"a session without a time",
         withoutTime,
         nullptr,
         {10, 30, -1, -1, -1, -1},
         {"06/12", "06/14", "", "", "", ""},
         50},
        {"nothing at all", {}, nullptr, {-1, -1, -1, -1, -1, -1, -1}, {"", "", "", "", "", "", ""}, 5000},
    };
    for (const Case& c : cases) {
        // All cases share the assertions below, so a failure needs the case name to be traced.
        SCOPED_TRACE(c.name);
        Game game = GameWith(c.stored);
        const ChartConfig config = SessionsChartLoader::BuildConfig(game, c.current);
        EXPECT_THAT(Values(config), ElementsAreArray(c.values));
        EXPECT_THAT(Categories(config), ElementsAreArray(c.categories));
        EXPECT_EQ(config.QuantityAxis->Max, c.max);
        EXPECT_EQ(config.QuantityAxis->Min, 0);
        EXPECT_EQ(config.QuantityAxis->DividersCount, 4);
        EXPECT_EQ(config.QuantityAxis->Label, "Score");
        EXPECT_EQ(config.CategoryAxis->Label, "Date");
        EXPECT_EQ(game.LastSessions().size(), c.stored.size());  // the game's own list stays whole
        // Drawn categories take the series colour, placeholders none.
        const auto& colors = *config.CategoryAxis->Colors;
        // Colours and categories are matched by index. This relies on AddCategory storing an entry
        // without a colour for a placeholder too; otherwise the two lists would drift apart.
        for (size_t i = 0; i < colors.size(); ++i) {
            EXPECT_EQ(colors[i],
                      c.categories[i].empty() ? std::nullopt : std::optional<std::string>("#3366CCFF"));
        }
    }
}

// Covers three states of the theme in turn: a primary colour, a switcher without one, and no
// switcher installed.
TEST_F(SessionCharts, TheSeriesTakesThePrimaryColourOrWhite) {
    Game game = GameWith(Stored({100}));
    EXPECT_EQ(SessionsChartLoader::BuildConfig(game, nullptr).DataSeries->front().ColorHex, "#3366CCFF");
    // The switcher stays installed but has no primary colour now, and the series falls back to
    // opaque white.
    themes.primary.reset();
    EXPECT_EQ(SessionsChartLoader::BuildConfig(game, nullptr).DataSeries->front().ColorHex, "#FFFFFFFF");
    // With the seam empty the config must still be built. The series name is checked here as well:
    // the builder sets only a colour, so the name stays unset.
    tessel::Seam<tessel::IThemeSwitcher>::Reset();
    EXPECT_EQ(SessionsChartLoader::BuildConfig(game, nullptr).DataSeries->front().Name, std::nullopt);
}

TEST_F(SessionCharts, DatesAreTheLocalDayWithTheCultureSeparator) {
    // kNow is at 10:00, so 13 hours and 1800 seconds more give 23:30. Half an hour before
    // midnight, a small zone offset is enough to change the day.
    const int64_t lateEvening = kNow + 13 * 3600 + 1800;  // 23:30 UTC
    Game game = GameWith({MakeSession(1, 50, lateEvening)});
    EXPECT_EQ(Categories(SessionsChartLoader::BuildConfig(game, nullptr))[0], "06/15");

    // The sign in the "Etc/GMT" zone names is reversed, so this one is two hours ahead of UTC.
    // 23:30 becomes 01:30 on the following day, and the label must move with it.
    platform::DeviceCalendar::Current().SetTimeZone("Etc/GMT-2");  // UTC+2
    Game later = GameWith({MakeSession(1, 50, lateEvening)});
    EXPECT_EQ(Categories(SessionsChartLoader::BuildConfig(later, nullptr))[0], "06/16");

    // zh-CN writes "/" as well; the axis label follows the locale.
    Localization::LocaleManager::SetLocale(Localization::Locale::zh_CN);
    Game chinese = GameWith({MakeSession(1, 50, lateEvening)});
    const ChartConfig config = SessionsChartLoader::BuildConfig(chinese, nullptr);
    EXPECT_EQ(Categories(config)[0], "06/16");
    EXPECT_EQ(config.CategoryAxis->Label, "日期");
}

// Draws through the real templates and layouts, so it also covers what a config alone can't show:
// hidden placeholder points, divider labels and section labels.
TEST_F(SessionCharts, LoadChartClearsAndDrawsTheView) {
    UI::ChartTemplates::Register();
    platform::Entity* canvas = platform::Entity::Create("Canvas");
    canvas->AddComponent<platform::ui::Canvas>();
    UI::ChartLines* chart = UI::ChartLayouts::Lines(canvas, {700, 300});
    const Session current = MakeSession(5, 320, kNow);
    Game game = GameWith({});

    // Draws twice so that a view that isn't cleared would show up: the second drawing would leave
    // 14 points where 7 are expected.
    for (int drawing = 0; drawing < 2; ++drawing) {
        SessionsChartLoader::LoadChart(chart, game, &current);
        device.Step(1.0 / 72);
    }
    ASSERT_EQ(chart->DataPoints().size(), 7u);
    // Placeholders get a point object like any other value, but it is disabled. With one current
    // session and six placeholders, one point is left enabled.
    int shown = 0;
    for (const auto& point : chart->DataPoints()) {
        shown += point->IsEnabled() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    std::vector<std::string> dividers;
    for (const auto& divider : chart->_quantityAxis->Dividers()) {
        dividers.push_back(divider->Label());
    }
    // The score 320 puts the axis top at 500, and four dividers split that into steps of 125. No
    // divider is made for 0.
    EXPECT_THAT(dividers, ElementsAre("125", "250", "375", "500"));
    const auto& sections = *static_cast<UI::DataSections*>(chart->_dataContainer.Get())->Sections;
    ASSERT_EQ(sections.size(), 7u);
    EXPECT_EQ(sections[0]->Label(), "06/15");
    EXPECT_EQ(chart->DataPoints()[0]->_valueLabel->GetText(), "320");
}

// Checks the loader that takes ChartedSession records in place of a Game and has its own series
// colour, which differs from the theme colour set by the fixture.
TEST_F(SessionCharts, MemoryWallShowsItsNewestSessionsInItsOwnBlue) {
    std::vector<ChartedSession> stored;
    for (int32_t i = 1; i <= 10; ++i) {
        // Score i * 10 is 11 - i days old: 10 is ten days old and 100 is one day old. The records
        // therefore run oldest first, and the seven newest are 40 to 100.
        stored.push_back({i * 10, platform::DeviceCalendar::Current().LocalFromUnixSeconds(
                                      static_cast<double>(kNow - (11 - i) * kDay))});
    }
    const ChartConfig config = MemoryWallSessionsChartLoader::BuildConfig(stored, std::nullopt);
    EXPECT_THAT(Values(config), ElementsAre(40, 50, 60, 70, 80, 90, 100));
    EXPECT_EQ(config.DataSeries->front().ColorHex, "#2E88E8");
    EXPECT_EQ(config.CategoryAxis->Label, "Date");
    EXPECT_EQ(Categories(config).back(), "06/14");
    EXPECT_EQ((*config.CategoryAxis->Colors)[0], "#2E88E8");
    EXPECT_EQ(config.QuantityAxis->Max, 500);

    // With a current session: the six newest, then the current one, which is never taken as stored.
    const ChartedSession current{5, platform::DeviceCalendar::Current().LocalNow()};
    // The current session takes one of the seven slots, so 40 drops out as well and the 5 comes
    // last, although it is the lowest score.
    EXPECT_THAT(Values(MemoryWallSessionsChartLoader::BuildConfig(stored, current)),
                ElementsAre(50, 60, 70, 80, 90, 100, 5));
    const ChartedSession untimed{7, std::nullopt};
    // A current session without a time still uses up its slot but draws nothing, which leaves six
    // placeholders.
    EXPECT_THAT(Values(MemoryWallSessionsChartLoader::BuildConfig(std::vector<ChartedSession>{}, untimed)),
                ElementsAre(-1, -1, -1, -1, -1, -1));
}

}  // namespace
}  // namespace Mindloft::Charts
