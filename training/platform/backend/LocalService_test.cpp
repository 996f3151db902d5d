/*
 * Exercises LocalService on a test device with its own settings, clock and frame loop. The fixture
 * turns the callback interface into plain calls: Await starts a request and steps frames until the
 * answer comes, and Detail and EndSession build on it. The tests then compare answers with the
 * stored text, replace the service to get past its cache, and check when in a frame the answers
 * arrive. The last test builds its own devices, because it needs two in turn on one folder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Texture.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "training/platform/backend/LocalService.h"
#include "training/platform/localization/LocaleSettings.h"
#include "training/platform/scenes/SceneData.h"

namespace Mindloft::REST {
namespace {

using Enums::GameType;
using Ptr = RestService::RequestPtr;
using tessel::training::AppConfig;

// Each test gets a new fixture, so the cache and the device's settings start over and no test
// relies on another's sessions.
class LocalServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Work that touches the service or the settings goes through device.Run, which makes this
        // device the current one for it.
        device.Run([&] { service = platform::Entity::Create("Data")->AddComponent<LocalService>(); });
    }

    // Runs `start` on the device, then steps frames until the answer came.
    void Await(const std::function<void(std::function<void()>)>& start) {
        bool done = false;
        device.Run([&] { start([&done] { done = true; }); });
        // Three frames are a bound, so a lost answer fails the test instead of hanging it. An
        // answer that comes during the call itself skips the loop.
        for (int frame = 0; frame < 3 && !done; ++frame) {
            device.StepFrames(1);
        }
        ASSERT_TRUE(done);
    }

    std::shared_ptr<Data::Game> Detail(int32_t gameId) {
        // Stays null when no answer comes, which is why the callers test the pointer before using
        // it.
        std::shared_ptr<Data::Game> game;
        Await([&](std::function<void()> done) {
            service->GetGameDetail(gameId, [&, done](const Ptr&, const std::shared_ptr<Data::Game>& answer) {
                game = answer;
                done();
            });
        });
        return game;
    }

    Data::Session EndSession(int32_t gameId, float score, int32_t zeroBasedLevel) {
        Data::Game game;
        // The id is enough, because the service looks up its own record by it.
        game.id = gameId;
        Data::Session session;
        session.sessionable = Data::Sessionable{gameId};
        tessel::SceneDataFromGame data;
        data.Score = score;
        // Levels go in 0-based and are compared 1-based in the stored record: 4 here becomes 5
        // there.
        data.SetCurrentLevel(zeroBasedLevel);
        std::optional<Data::Session> ended;
        Await([&](std::function<void()> done) {
            service->EndGameSession(game, session, data,
                                    [&, done](const Ptr& request, const std::optional<Data::Session>& s) {
                                        EXPECT_TRUE(request->Response->Success());
                                        ended = s;
                                        done();
                                    });
        });
        // Without an answer a default session is returned, so the caller's checks still run after
        // Await has reported the failure.
        return ended.value_or(Data::Session{});
    }

    // Reads the raw stored text, so a test can check what was written without going through the
    // service's own reading code.
    std::string Setting(const std::string& key) {
        std::string value;
        device.Run([&] { value = platform::SettingsStore::Current().GetString(key); });
        return value;
    }

    platform::Device device;
    LocalService* service = nullptr;
};

// Absent and empty settings both offer all five games in the service's fixed order, and a
// one-entry list narrows the answer to that game.
TEST_F(LocalServiceTest, TheGameListFollowsTheAvailableGamesWithFreshRecords) {
    struct Case {
        std::string name;
        std::optional<std::vector<AppConfig::LocalGameConfig>> available;
        std::vector<int32_t> ids;
    };
    AppConfig::LocalGameConfig memoryWall;
    memoryWall.GameType = GameType::MemoryWall;
    const Case cases[] = {
        {"absent", std::nullopt, {1, 2, 3, 4, 5}},
        {"empty", std::vector<AppConfig::LocalGameConfig>{}, {1, 2, 3, 4, 5}},
        {"only Memory Wall", std::vector<AppConfig::LocalGameConfig>{memoryWall}, {3}},
    };
    EndSession(3, 50, 4);  // stored data never shows in the list
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Changed on the same service between cases, which works because the setting is consulted
        // on each request.
        service->AvailableGames = c.available;
        std::vector<int32_t> ids;
        Await([&](std::function<void()> done) {
            service->GetGamesList(
                [&, done](const Ptr& request, const std::optional<std::vector<Data::Game>>& games) {
                    EXPECT_TRUE(request->Url.empty());
                    EXPECT_EQ(request->Response->code, 200);
                    for (const Data::Game& game : games.value()) {
                        ids.push_back(game.id);
                        // Game 3 has a stored score of 50 by now, so a 0 here shows that the list
                        // does not read the stored record.
                        EXPECT_EQ(game.Highscore(), 0);
                        EXPECT_EQ(game.Level(), 0);
                    }
                    done();
                });
        });
        EXPECT_EQ(ids, c.ids);
    }
}

// The answers are collected inside a single device.Run with no frame stepped, so a deferred
// callback would be missing from the list.
TEST_F(LocalServiceTest, TutorialsAnswerBeforeTheCallReturns) {
    std::vector<std::string> answers;
    device.Run([&] {
        service->SetTutorialCompleted(2, [&](const Ptr&, const std::optional<Data::Tutorial>& tutorial) {
            answers.push_back(tutorial ? "set: " + std::to_string(tutorial->id) : "set: none");
        });
        for (int32_t game : {2, 3}) {
            service->GetTutorial(game, [&, game](const Ptr&, const std::optional<Data::Tutorial>& tutorial) {
                answers.push_back(std::to_string(game) + ": " +
                                  (tutorial ? std::to_string(tutorial->id) : "none"));
            });
        }
        // Checks the key format and the stored number together: the id is put into the name, and a
        // completed tutorial is 1.
        EXPECT_EQ(platform::SettingsStore::Current().GetInt("quenda_2_tutorial"), 1);
    });
    // Game 3 was never completed and gives none, so the flag is kept per game. "set: 1" comes
    // first because completing a tutorial reads the flag back at once.
    EXPECT_EQ(answers, (std::vector<std::string>{"set: 1", "2: 1", "3: none"}));
}

// Plays nine sessions of game 1, one more than are kept, and checks the record after each.
TEST_F(LocalServiceTest, SessionEndsKeepEightSessionsTheBestScoreAndTheHighestLevel) {
    struct End {
        // The inputs of the session come first, followed by the values expected after it.
        float score;
        int32_t level;  // 0-based, as the game reports it
        int32_t id;
        int32_t storedLevel;
        int32_t highscore;
    };
    const End ends[] = {
        {100.0f, 4, 0, 5, 100},  // the first session stores its level
        {120.9f, 2, 1, 5, 120},  // level 3 after 5 keeps 5; the score is cut to 120
        {80.0f, 5, 2, 6, 120},   // level 6 is stored
        {1, 0, 3, 6, 120},      {1, 0, 4, 6, 120}, {1, 0, 5, 6, 120},
        {1, 0, 6, 6, 120},      {1, 0, 7, 6, 120}, {1, 0, 7, 6, 120},  // the ninth drops the oldest
    };
    int played = 0;
    for (const End& end : ends) {
        // Counts the sessions as it labels them, so played is 1 in the first round and can be
        // compared with total_played below.
        SCOPED_TRACE(++played);
        EXPECT_EQ(EndSession(1, end.score, end.level).id, end.id);
        std::shared_ptr<Data::Game> game = Detail(1);
        ASSERT_TRUE(game && game->Meta && game->Meta->level && game->Meta->sessions);
        EXPECT_EQ(game->Meta->level->level, end.storedLevel);
        EXPECT_EQ(game->Meta->highscore, end.highscore);
        EXPECT_EQ(game->Meta->total_played, played);
        // The count stops at 8 while total_played goes on to 9, so the two must not be derived
        // from each other.
        EXPECT_EQ(game->Meta->sessions->size(), std::min<size_t>(played, 8));
    }
    // The cached record is the one the answers hand out, changed in place.
    EXPECT_EQ(Detail(1), Detail(1));
    // The meta is stored under the type's name, not under the number 1 used in the requests.
    auto stored = platform::json::Parse(Setting("quenda_React_meta"));
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["sessions"].size(), 8u);
    // The ids were 0 to 7 before the ninth session; dropping the first leaves 1 at the front.
    EXPECT_EQ((*stored)["sessions"][0]["id"], 1);  // oldest first; the first one was dropped
}

TEST_F(LocalServiceTest, SessionsOpenLocallyAndOtherAnswersComeFromTheDevice) {
    // The fraction of .75 shows that the time is cut and not rounded, as rounding would give
    // 1767225601.
    device.Run([] { platform::DeviceCalendar::Current().SetUtcNow(1767225600.75); });
    std::optional<Data::Session> session;
    Await([&](std::function<void()> done) {
        service->CreateGameSession(3, 0, 1, [&, done](const Ptr&, const std::optional<Data::Session>& s) {
            session = s;
            done();
        });
    });
    ASSERT_TRUE(session && session->sessionable);
    EXPECT_EQ(session->started_at, 1767225600);
    EXPECT_EQ(session->created_at, 1767225600);
    // The start level comes back as it was passed, without the shift to 1-based levels that ending
    // a session makes.
    EXPECT_EQ(session->start_level, 0);
    EXPECT_EQ(session->sessionable->id, 3);
    // An opened session has no status yet.
    EXPECT_FALSE(session->status);

    Await([&](std::function<void()> done) {
        service->UpdateUser(*Localization::LocaleSettings::Find(Localization::Locale::zh_CN),
                            [done](const Ptr&, const std::optional<Data::User>& user) {
                                EXPECT_FALSE(user);
                                done();
                            });
    });
    // The setting holds the locale's enumeration number, here 2 for zh_CN.
    device.Run([] { EXPECT_EQ(platform::SettingsStore::Current().GetInt("locale"), 2); });

    Await([&](std::function<void()> done) {
        service->GetLanguages(
            [done](const Ptr&, const std::optional<std::vector<Data::Language>>& languages) {
                EXPECT_EQ(languages.value().size(), 2u);
                done();
            });
    });
    // Asking for the languages also fills in the server id of the matching locale, so the table is
    // checked after that answer.
    device.Run(
        [] { EXPECT_EQ(Localization::LocaleSettings::Find(Localization::Locale::zh_CN)->ServerId, 2); });

    struct Image {
        std::string path;
        bool texture;
    };
    // One packaged image exists and one does not. Both answers are successful, and the texture
    // alone shows the difference.
    for (const Image& image : {Image{"Images/GameType_React", true}, Image{"Images/GameType_None", false}}) {
        SCOPED_TRACE(image.path);
        bool called = false;
        device.Run([&] {
            platform::crypto::Guid guid = service->LoadImage(
                image.path,
                [&](const ServerResponse& response, const std::shared_ptr<platform::Texture>& texture) {
                    called = true;
                    EXPECT_TRUE(response.Success());
                    EXPECT_EQ(texture != nullptr, image.texture);
                });
            // Nothing is left running that could be cancelled, so the identifier is empty.
            EXPECT_TRUE(guid.IsEmpty());
        });
        // Checked without stepping a frame, because images are answered during the call.
        EXPECT_TRUE(called);
    }
}

// Covers the move from the older key pair to the type's own keys, which happens when the first
// session is stored.
TEST_F(LocalServiceTest, MemoryWallReadsTheLegacyKeysUntilItsOwnAreWritten) {
    device.Run([] {
        platform::SettingsStore& settings = platform::SettingsStore::Current();
        settings.SetString("quenda_memorywall_data", R"({"id":3,"title":"Legacy Wall"})");
        // The older score of 70 comes first, so the order of the list can be told from its front
        // element.
        settings.SetString(
            "quenda_memorywall_meta",
            R"({"highscore":70,"level":{"level":4},"sessions":[{"id":0,"score":70},{"id":1,"score":20}],"total_played":2})");
    });
    std::shared_ptr<Data::Game> game = Detail(3);
    ASSERT_TRUE(game && game->Meta && game->Meta->sessions);
    EXPECT_EQ(game->title, "Legacy Wall");
    EXPECT_EQ(game->Meta->highscore, 70);
    // The stored level 4 is 3 when counted from 0.
    EXPECT_EQ(game->Level(), 3);
    // Stored order, oldest first, in both views of the one list.
    EXPECT_EQ(game->Meta->sessions->front().score, 70);
    // Compares addresses: both must be the same vector, or a session added to one would be missing
    // from the other.
    EXPECT_EQ(&game->LastSessions(), &*game->Meta->sessions);

    // Score 10 and level 2 beat neither 70 nor 4, so the count going from 2 to 3 is the visible
    // change.
    EndSession(3, 10, 1);
    EXPECT_NE(Setting("quenda_MemoryWall_data").find("Legacy Wall"), std::string::npos);
    EXPECT_NE(Setting("quenda_MemoryWall_meta").find("\"total_played\":3"), std::string::npos);

    // A new service (no cache) reads the own keys from then on.
    device.Run([&] {
        // The older text gets a different title, so reading it by mistake would show as "Old"
        // below.
        platform::SettingsStore::Current().SetString("quenda_memorywall_data", R"({"id":3,"title":"Old"})");
        service = platform::Entity::Create("Other")->AddComponent<LocalService>();
    });
    std::shared_ptr<Data::Game> reread = Detail(3);
    EXPECT_EQ(reread->title, "Legacy Wall");
    EXPECT_EQ(reread->Meta->total_played, 3);
}

// Takes damaged or missing stored texts one at a time; the service must log, answer with a usable
// record and accept new sessions.
TEST_F(LocalServiceTest, DamagedStoredTextsAreLoggedAndReplaced) {
    platform::testing::LogCapture log;
    struct Case {
        std::string name;
        std::string data;
        std::optional<std::string> meta;
        std::string title;
    };
    const Case cases[] = {
        {"broken data", "{not json", std::string(R"({"highscore":5})"), ""},
        {"broken meta", R"({"id":1,"title":"Stored"})", std::string("[1,"), "Stored"},
        {"missing meta", R"({"id":1,"title":"Stored"})", std::nullopt, "Stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that each case has to produce its own log line.
        log.Clear();
        device.Run([&] {
            platform::SettingsStore& settings = platform::SettingsStore::Current();
            settings.SetString("quenda_React_data", c.data);
            if (c.meta) {
                settings.SetString("quenda_React_meta", *c.meta);
            } else {
                // The session ended in the case before has written a meta, so leaving the key
                // alone would not make it missing.
                settings.DeleteKey("quenda_React_meta");
            }
            // A new service has an empty cache; the old one would answer from memory and never
            // read the damaged texts.
            service = platform::Entity::Create("Fresh")->AddComponent<LocalService>();
        });
        std::shared_ptr<Data::Game> game = Detail(1);
        ASSERT_TRUE(game && game->Meta);
        // An unreadable record counts as none: the fresh record of the type.
        EXPECT_EQ(game->Title(),
                  c.title.empty() ? Enums::GameTypeHelper::ToGameData(GameType::React).title : c.title);
        EXPECT_EQ(game->Meta->total_played, 0);
        EXPECT_TRUE(log.ContainsPrefix("LocalService: "));
        EndSession(1, 1, 0);
        // The replacement record counts from 0, so one session gives 1. This answer comes from the
        // cache, and shows that the record can be changed after the damage.
        EXPECT_EQ(Detail(1)->Meta->total_played, 1);
    }
}

// Answers deferred to the end of the frame come in the frame that asked, after every update.
class Asker : public platform::Behaviour {
public:
    // Set by the test after the component is added and before the first frame, as Update uses it
    // without a check.
    LocalService* service = nullptr;
    std::vector<std::string> events;

protected:
    void Update() override {
        events.push_back("update " + std::to_string(frame));
        // Asks in the first frame alone, so a single "answer" is expected however many frames
        // follow.
        if (frame++ == 0) {
            service->GetGamesList([this](const Ptr&, const std::optional<std::vector<Data::Game>>&) {
                events.push_back("answer");
            });
        }
    }
    // Marks the end of the frame's updates, so an answer after "late" is known to come behind both
    // update passes.
    void LateUpdate() override { events.push_back("late"); }

private:
    int frame = 0;
};

TEST_F(LocalServiceTest, DeferredAnswersComeAtTheEndOfTheAskingFrame) {
    Asker* asker = nullptr;
    device.Run([&] {
        asker = platform::Entity::Create("Asker")->AddComponent<Asker>();
        asker->service = service;
    });
    // The second frame shows that the answer belongs to the first: it must stand before "update
    // 1".
    device.StepFrames(2);
    EXPECT_EQ(asker->events, (std::vector<std::string>{"update 0", "late", "answer", "update 1", "late"}));
}

// Covers storage across a restart: the first run writes a session, and the second reads it with a
// new device and service.
TEST(LocalServiceStorageTest, ANewDeviceOnTheSameDataFolderReadsTheSessionsBack) {
    // Created outside the loop, so the folder outlives both devices and carries the data between
    // them.
    platform::testing::TempDir folder("local-service");
    for (int run = 0; run < 2; ++run) {
        platform::Device::Options options;
        options.dataDir = folder.Path();
        // Destroyed at the end of each round, so the second run has no settings or cached record
        // in memory and depends on the files.
        platform::Device device(options);
        LocalService* service = nullptr;
        device.Run([&] { service = platform::Entity::Create("Data")->AddComponent<LocalService>(); });
        bool done = false;
        if (run == 0) {
            Data::Game game;
            game.id = 4;
            // No level is set, since the second run checks just the score and the number of
            // sessions.
            tessel::SceneDataFromGame data;
            data.Score = 33;
            device.Run([&] {
                service->EndGameSession(
                    game, Data::Session{}, data,
                    [&](const Ptr&, const std::optional<Data::Session>&) { done = true; });
            });
        } else {
            device.Run([&] {
                service->GetGameDetail(4, [&](const Ptr&, const std::shared_ptr<Data::Game>& answer) {
                    ASSERT_TRUE(answer && answer->Meta && answer->Meta->sessions);
                    EXPECT_EQ(answer->Meta->highscore, 33);
                    EXPECT_EQ(answer->Meta->sessions->size(), 1u);
                    done = true;
                });
            });
        }
        // The callbacks refer to locals of this round, so the frames are stepped before the round
        // ends.
        device.StepFrames(2);
        // The run number tells whether writing (0) or reading back (1) got no answer.
        EXPECT_TRUE(done) << run;
    }
}

}  // namespace
}  // namespace Mindloft::REST
