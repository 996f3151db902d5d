#include <gtest/gtest.h>

#include <string>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Device.h"
#include "platform/json/Json.h"
#include "platform/testing/TempDir.h"
#include "training/platform/backend/DateTimeUtils.h"
#include "training/platform/backend/Envelopes.h"
#include "training/platform/shell/GameType.h"

namespace Mindloft::REST::Data {
namespace {

using platform::json::Json;

Json Parsed(const std::string& text) {
    auto json = platform::json::Parse(text);
    EXPECT_TRUE(json) << text;
    return json.value_or(Json::object());
}

std::shared_ptr<Game> GameDetail(const std::string& metaText) {
    return GameData::FromJson(Parsed(R"({"data":{"id":3,"title":"Memory Wall"},"meta":)" + metaText + "}"))
        .Game();
}

TEST(BackendRecordsTest, GameLevelIsZeroBasedAndMinusOneWithoutAStoredLevel) {
    struct Case {
        const char* meta;
        int32_t level;
    };
    const Case cases[] = {
        {R"({"level":{"level":1}})", 0},
        {R"({"level":{"level":4}})", 3},
        {R"({"level":{"level":0}})", 0},
        {R"({"highscore":9})", -1},
        {"null", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meta);
        EXPECT_EQ(GameDetail(c.meta)->Level(), c.level);
    }

    Game fromList = Game::FromJson(Parsed(R"({"id":2,"game_type":{"id":5,"title":"Pizza"}})"));
    EXPECT_EQ(fromList.Level(), -1);
    EXPECT_EQ(fromList.Highscore(), 0);
    EXPECT_EQ(fromList.TimesPlayed(), 0);
    EXPECT_EQ(fromList.GameType(), Enums::GameType::HideAndSeek);  // from id, not from game_type
    EXPECT_FALSE(fromList.Requirements().has_value());
    EXPECT_TRUE(fromList.LastSessions().empty());
    fromList.Meta = std::make_shared<GameMeta>(GameMeta::FromJson(Parsed(R"({"sessions":[{"id":1}]})")));
    EXPECT_TRUE(fromList.LastSessions().empty());  // the empty list was kept

    Game headphones = Game::FromJson(Parsed(R"({"id":2,"needs_headphone":true})"));
    EXPECT_EQ(headphones.Requirements(), std::vector<GameRequirementType>{GameRequirementType::Headphones});
}

TEST(BackendRecordsTest, LastSessionsReversesTheMetaListOnceAndKeepsIt) {
    auto game = GameDetail(R"({"sessions":[{"id":3},{"id":2},{"id":1}],"total_played":3,"highscore":70})");
    std::vector<Session>& first = game->LastSessions();
    std::vector<Session>& second = game->LastSessions();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first, &*game->Meta->sessions);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second.front().id, 1);
    EXPECT_EQ(second.back().id, 3);
    EXPECT_EQ(game->TimesPlayed(), 3);
    EXPECT_EQ(game->Highscore(), 70);
}

TEST(BackendRecordsTest, ToGameDataMakesAnOfflineGameOfAType) {
    platform::testing::TempDir noResources("no-locales");
    platform::Device::Options options;
    options.resourcesDir = noResources.Path();  // no text collection: the built-in names
    platform::Device device(options);
    device.Run([] {
        Game pizza = Enums::GameTypeHelper::ToGameData(Enums::GameType::Pizza);
        EXPECT_EQ(pizza.id, 5);
        EXPECT_EQ(pizza.PlayerIndex, -1);
        EXPECT_EQ(pizza.title, "Pizza Builder");
        EXPECT_EQ(pizza.image, "Images/GameType_Pizza");
        ASSERT_TRUE(pizza.Meta && pizza.Meta->sessions);
        EXPECT_TRUE(pizza.Meta->sessions->empty());
        EXPECT_EQ(pizza.Level(), 0);
        EXPECT_TRUE(pizza.LastSessions().empty());

        Game none = Enums::GameTypeHelper::ToGameData(Enums::GameType::NotDefined);
        EXPECT_EQ(none.id, 0);
        EXPECT_EQ(none.image, "Images/GameType_NotDefined");
    });
}

TEST(BackendRecordsTest, AWorkoutCountsOnlyGameRelationsAndFinishedSessions) {
    Wod wod = WodData::FromJson(Parsed(R"({"data":{"id":9,"relations":[
        {"id":1,"relationable_type":"Game","relationable":{"id":3}},
        {"id":2,"relationable_type":"Video","relationable":{"id":77}},
        {"id":3,"relationable_type":"game","relationable":{"id":4}},
        {"id":4,"relationable_type":"Game","relationable":{"id":1}}],
      "workouts":[{"id":5,"session":{"id":8,"status":{"id":2},"sessionable":{"id":3}}},
                  {"id":6,"session":{"id":9,"status":{"id":1},"sessionable":{"id":1}}}]}})"))
                  .Wod()
                  .value();
    auto games = wod.Games();
    ASSERT_TRUE(games);
    ASSERT_EQ(games->size(), 2u);
    EXPECT_EQ((*games)[0]->id, 3);
    EXPECT_EQ((*games)[1]->id, 1);
    EXPECT_FALSE(wod.IsCompleted());
    wod.SetCurrentWorkoutIndex(2);
    EXPECT_TRUE(wod.IsCompleted());
    EXPECT_TRUE(wod.IsGameFinished(3));
    EXPECT_FALSE(wod.IsGameFinished(1));  // still playing

    Wod empty;
    EXPECT_FALSE(empty.Games());
    EXPECT_FALSE(empty.IsCompleted());
    EXPECT_FALSE(empty.IsGameFinished(3));
}

TEST(BackendRecordsTest, BirthdayIsReadExactlyAndAgeCountsOnTheDevicesLocalDate) {
    struct Case {
        const char* dob;
        bool valid;
    };
    for (const Case& c : {Case{"1950-06-15", true}, Case{"1950-13-01", false}, Case{"1950-6-15", false},
                          Case{"15.06.1950", false}, Case{"1950-02-29", false}, Case{"", false}}) {
        SCOPED_TRACE(c.dob);
        User user;
        user.dob = c.dob;
        EXPECT_EQ(user.Birthday().has_value(), c.valid);
        if (!c.valid) {
            EXPECT_EQ(user.Age(), -1);
        }
    }

    platform::Device device;
    auto& calendar = platform::DeviceCalendar::Of(device);
    ASSERT_TRUE(calendar.SetTimeZone("Pacific/Auckland"));
    User user = User::FromJson(Parsed(R"({"dob":"1950-06-15","first_name":"Ann","last_name":"Lee"})"));
    EXPECT_EQ(user.CompleteName(), "Ann Lee");
    device.Run([&] {
        // 2026-06-14 11:30 UTC is already the 14th, 23:30, in Auckland: the day before.
        calendar.SetUtcNow(*platform::DeviceCalendar::ParseInstant("2026-06-14T11:30:00Z"));
        EXPECT_EQ(user.Age(), 75);
        // 12:30 UTC is the 15th in Auckland, though still the 14th in UTC.
        calendar.SetUtcNow(*platform::DeviceCalendar::ParseInstant("2026-06-14T12:30:00Z"));
        EXPECT_EQ(user.Age(), 76);
    });
}

TEST(BackendRecordsTest, UnknownAndMissingKeysAndSessionTimes) {
    platform::Device device;
    auto& calendar = platform::DeviceCalendar::Of(device);
    ASSERT_TRUE(calendar.SetTimeZone("Europe/Berlin"));
    device.Run([] {
        Session session =
            Session::FromJson(Parsed(R"({"id":4,"Score":99,"extra":{"x":1},"status":{"name":"Playing"}})"));
        EXPECT_EQ(session.id, 4);
        EXPECT_EQ(session.score, 0);  // "Score" is not "score"
        EXPECT_EQ(session.started_at, -1);
        EXPECT_EQ(session.created_at, -1);
        EXPECT_EQ(session.updated_at, -1);
        ASSERT_TRUE(session.status);
        EXPECT_EQ(session.status->id, -1);
        EXPECT_EQ(session.status->StatusType(), static_cast<GameStatusType>(-1));
        EXPECT_FALSE(session.Timestamp());

        Session started = Session::FromJson(Parsed(R"({"started_at":1774746000})"));
        ASSERT_TRUE(started.Timestamp());
        EXPECT_EQ(started.Timestamp()->ToString(), "2026-03-29 03:00:00");

        EXPECT_EQ(GameStatusTypeHelper::ToType("Finished"), GameStatusType::Finished);
        EXPECT_EQ(GameStatusTypeHelper::ToType("finished"), GameStatusType::NotDefined);
        EXPECT_TRUE(GamesData::FromJson(Parsed("{}")).Games().empty());
        EXPECT_TRUE(GameCategoriesData::FromJson(Parsed(R"({"data":[]})")).Indices().empty());
    });
}

TEST(BackendRecordsTest, AGameDetailIsWrittenAndReadBackUnchanged) {
    const std::string text = R"({"data":{"id":3,"title":"Memory Wall","excerpt":"e","body":"b",
        "image":"https://cdn.example/mw.png","is_standing":true,"is_two_handed":false,"needs_headphone":true,
        "created_at":1600000000,"updated_at":1600000001,"game_type":{"id":2,"title":"Memory","excerpt":"x"},
        "category":{"id":1,"title":"Memory","excerpt":"","body":"","image":"","primary":true,"created_at":1,
                    "updated_at":2},
        "sub_categories":[{"id":4,"title":"Spatial","excerpt":"","body":"","image":"","primary":false,
                           "created_at":3,"updated_at":4}]},
      "meta":{"highscore":120,"level":{"id":7,"level":4,"sublevel":1,"levelable_type":"Game",
                                        "levelable":{"id":3,"title":"Memory Wall","excerpt":"","body":"",
                                                     "image":"","is_standing":false,"is_two_handed":false,
                                                     "needs_headphone":false,"created_at":0,"updated_at":0},
                                        "created_at":5,"updated_at":6},
              "sessions":[{"id":2,"score":80,"start_level":3,"version":"1.4.2",
                           "status":{"id":2,"name":"Finished","calculate_index":true,"valid_workout":false},
                           "sessionable":{"id":3},"started_at":1774746000,"created_at":1774746001,
                           "updated_at":1774746002},
                          {"id":1,"score":70,"start_level":2,"version":"1.4.1",
                           "status":{"id":3,"name":"Abandoned","calculate_index":false,"valid_workout":false},
                           "sessionable":{"id":3},"started_at":-1,"created_at":-1,"updated_at":-1}],
              "total_played":2}})";
    Json original = Parsed(text);
    GameData read = GameData::FromJson(original);
    Json written = Parsed(platform::json::ToJsonText(read));
    EXPECT_EQ(written, original);

    auto game = read.Game();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Level(), 3);
    EXPECT_EQ(game->Subcategories().size(), 1u);
    EXPECT_EQ(game->LastSessions().front().id, 1);
    ASSERT_TRUE(game->Meta->level->levelable);
    EXPECT_EQ(game->Meta->level->levelable->title, "Memory Wall");
}

TEST(BackendRecordsTest, UserAndReferenceRecordsRoundTrip) {
    const std::string text = R"({"data":{"id":11,"first_name":"Zoë","last_name":"Ann","email":"z@example.org",
        "username":"z@example.org","dob":"1948-02-29","created_at":1,"updated_at":2,
        "organization":{"id":1,"title":"Care","email":"c@example.org","telephone":"1","address":"a",
                        "postal_code":"p","city":"c","state":"s","logo":"l",
                        "country":{"id":49,"name":"Germany","iso_code":"DE","numeric_code":276},
                        "created_at":3,"updated_at":4},
        "status":{"email_verified_at":5,"days_passed_registration":6,"finished_tutorial":true,
                  "allow_newsletter":false,"index":42,"total_played":7,"total_workouts":8,"total_completed_wods":9},
        "account_type":{"id":1,"name":"Personal"},"gender":{"id":2,"name":"Female"},
        "profession":{"id":3,"name":"Teacher"},"education":{"id":4,"name":"University"},
        "language":{"id":1,"name":"English","direction":"ltr","language_code":"en","locale":"en-US",
                    "created_at":10,"updated_at":11},
        "roles":[{"name":"user","teaser":"t"}]}})";
    Json original = Parsed(text);
    UserData read = UserData::FromJson(original);
    EXPECT_EQ(Parsed(platform::json::ToJsonText(read)), original);
    const User& user = *read.User();
    EXPECT_EQ(user.Index(), 42);
    EXPECT_EQ(user.TotalWodsCompleted(), 9);
    EXPECT_EQ(user.Birthday()->ToString(), "1948-02-29 00:00:00");
    EXPECT_EQ(User::AgeOn(*user.Birthday(), *platform::DateTime::FromParts(2026, 2, 28)), 77);
    EXPECT_EQ(User::AgeOn(*user.Birthday(), *platform::DateTime::FromParts(2026, 3, 1)), 78);
    EXPECT_EQ(User().Index(), 0);
}

TEST(DateTimeUtilsTest, FormatsDurationsAndDates) {
    EXPECT_EQ(tessel::DateTimeUtils::FormatTime(75.5f), "1:15");
    EXPECT_EQ(tessel::DateTimeUtils::FormatTime(600.0f), "10:00");
    EXPECT_EQ(tessel::DateTimeUtils::FormatTime(59.99f), "0:59");
    EXPECT_TRUE(tessel::DateTimeUtils::IsLeapYear(2000));
    EXPECT_FALSE(tessel::DateTimeUtils::IsLeapYear(1900));

    platform::Device device;
    auto& calendar = platform::DeviceCalendar::Of(device);
    ASSERT_TRUE(calendar.SetTimeZone("Pacific/Auckland"));
    device.Run([&] {
        calendar.SetUtcNow(*platform::DeviceCalendar::ParseInstant("2021-03-05T23:30:00Z"));
        EXPECT_EQ(tessel::DateTimeUtils::GetCurrentDate(), "05-03-2021");  // UTC, not Auckland's 6 March
        EXPECT_EQ(tessel::DateTimeUtils::UnixTimeStampToDateTime(0).ToString(), "1970-01-01 12:00:00");
    });
}

}  // namespace
}  // namespace Mindloft::REST::Data
