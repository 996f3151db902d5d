/*
 * Checks DataManager against the settings store of a simulated device. StoreTwoSessions fills the
 * two keys and must run before a DataManager is constructed, since loading happens in the
 * constructor. StoredMeta parses what was written, so the tests judge the stored text rather than
 * the object in memory. The last test reads the same keys through LocalService.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/json/Json.h"
#include "platform/storage/SettingsStore.h"
#include "training/platform/backend/LocalService.h"
#include "training/platform/scenes/DataManager.h"

namespace Mindloft::Tessel {
namespace {

namespace Data = REST::Data;

// GoogleTest builds a new fixture, and with it a new device, for each test. Tests that don't call
// StoreTwoSessions count on that device having no stored record.
class InRoomMemoryWallStoreTest : public ::testing::Test {
protected:
    // Two sessions, best score 100, stored level 2 and two plays.
    void StoreTwoSessions() {
        device.Run([] {
            Data::Game game;
            game.id = 3;
            game.title = "Memory Wall";
            Data::GameMeta meta;
            meta.highscore = 100;
            meta.total_played = 2;
            meta.level.emplace();
            meta.level->level = 2;
            meta.sessions.emplace();
            for (int id : {0, 1}) {
                Data::Session session;
                session.id = id;
                // Gives scores of 80 and 100, in keeping with the best score of 100 set above.
                session.score = 80 + id * 20;
                meta.sessions->push_back(session);
            }
            platform::SettingsStore& settings = platform::SettingsStore::Current();
            settings.SetString(DataManager::KEY_PREFS_META, platform::json::Dump(meta.ToJson()));
            settings.SetString(DataManager::KEY_PREFS_DATA, platform::json::Dump(game.ToJson()));
        });
    }
    static Data::GameMeta StoredMeta() {
        auto json =
            platform::json::Parse(platform::SettingsStore::Current().GetString(DataManager::KEY_PREFS_META));
        // An ASSERT can't be used in a function that returns a value, so a failed parse is
        // reported here and an empty Meta returned.
        EXPECT_TRUE(json.has_value());
        return json ? Data::GameMeta::FromJson(*json) : Data::GameMeta{};
    }

    platform::Device device;
};

TEST_F(InRoomMemoryWallStoreTest, AnEmptyStoreStartsANewMemoryWallRecordWithNoSessions) {
    device.Run([] {
        DataManager store;
        EXPECT_EQ(store.Data().id, 3);
        // The ASSERTs guard the dereferences below them; a failing one leaves the lambda, not the
        // whole test.
        ASSERT_TRUE(store.Data().Meta);
        ASSERT_TRUE(store.Data().Meta->sessions);
        EXPECT_TRUE(store.Data().Meta->sessions->empty());
        EXPECT_TRUE(store.Data().Meta->level.has_value());
    });
}

TEST_F(InRoomMemoryWallStoreTest, AddSessionAppendsTheThirdSessionRaisesTheBestAndTheLevelAndWritesBothKeys) {
    StoreTwoSessions();
    device.Run([&] {
        // The .75 shows that session times are cut to whole seconds: rounding to the nearest would
        // give 1900000001.
        platform::DeviceCalendar::Current().SetUtcNow(1'900'000'000.75);
        DataManager store;
        // The title is found only in the stored game text, so this shows the record was loaded and
        // not made anew.
        EXPECT_EQ(store.Data().title, "Memory Wall");
        store.AddSession(120, 4);

        const Data::GameMeta meta = StoredMeta();
        ASSERT_TRUE(meta.sessions);
        ASSERT_EQ(meta.sessions->size(), 3u);
        const Data::Session& added = meta.sessions->back();
        EXPECT_EQ(added.id, 2);
        EXPECT_EQ(added.score, 120);
        EXPECT_EQ(added.started_at, 1'900'000'000);
        EXPECT_EQ(added.created_at, 1'900'000'000);
        EXPECT_EQ(added.updated_at, 1'900'000'000);
        EXPECT_EQ(meta.highscore, 120);
        ASSERT_TRUE(meta.level);
        EXPECT_EQ(meta.level->level, 4);
        EXPECT_EQ(meta.total_played, 3);

        // A second instance knows only what was stored. Its title comes from the game key and its
        // best score from the Meta key, so both must have been written.
        DataManager reread;
        EXPECT_EQ(reread.Data().title, "Memory Wall");
        EXPECT_EQ(reread.Data().Highscore(), 120);
    });
}

TEST_F(InRoomMemoryWallStoreTest, ALowerScoreOrLevelKeepsTheBestAndTheLevel) {
    StoreTwoSessions();
    device.Run([&] {
        DataManager store;
        // Both values lie below the stored 100 and 2, so neither may change, while the play count
        // still goes from 2 to 3.
        store.AddSession(50, 1);
        const Data::GameMeta meta = StoredMeta();
        EXPECT_EQ(meta.highscore, 100);
        EXPECT_EQ(meta.level->level, 2);
        EXPECT_EQ(meta.total_played, 3);
    });
}

TEST_F(InRoomMemoryWallStoreTest, ATimeAfter2038IsStoredWhole) {
    // A signed 32-bit number ends at 2147483647, so a narrowed copy anywhere between the clock and
    // the JSON would change this value.
    constexpr int64_t k2040 = 2'208'988'800;  // 2040-01-01, past the 32-bit range
    device.Run([&] {
        platform::DeviceCalendar::Current().SetUtcNow(static_cast<double>(k2040));
        DataManager store;
        store.AddSession(10, 1);
        const Data::GameMeta meta = StoredMeta();
        ASSERT_EQ(meta.sessions->size(), 1u);
        EXPECT_EQ(meta.sessions->front().started_at, k2040);
        EXPECT_EQ(meta.sessions->front().created_at, k2040);
    });
}

TEST_F(InRoomMemoryWallStoreTest, TheOfflineServiceReadsWhatTheStoreWrote) {
    device.Run([&] {
        DataManager store;
        store.AddSession(70, 2);
    });
    // These live outside the lambdas because the answer may come in a later frame, when the run
    // that asked has already ended.
    std::shared_ptr<Data::Game> read;
    bool answered = false;
    device.Run([&] {
        auto* service = platform::Entity::Create("Data")->AddComponent<REST::LocalService>();
        service->GetGameDetail(
            3, [&](const REST::RestService::RequestPtr&, const std::shared_ptr<Data::Game>& game) {
                read = game;
                answered = true;
            });
    });
    // Stops as soon as the answer is in; after 30 frames without one, the check below fails
    // instead of the test hanging.
    for (int i = 0; i < 30 && !answered; ++i) {
        device.StepFrames(1);
    }
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Highscore(), 70);
    // The record was new, so the single AddSession took the play count from 0 to 1.
    EXPECT_EQ(read->TimesPlayed(), 1);
}

}  // namespace
}  // namespace Mindloft::Tessel
