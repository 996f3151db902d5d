/*
 * Tests the wall's store, its texts, and the controller together with its canvas on simulated
 * devices. The store tests finish games through AddSession and then read them back through a
 * second store, the raw settings entries, the offline service or the home room's store. The
 * controller tests build a small scene in ShellFixture, press buttons, step frames through the
 * countdown and check screens, time scale and events. Each test has a device of its own, so no
 * stored game carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/json/Json.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "training/minigames/memorywall/shell/DataManager.h"
#include "training/minigames/memorywall/shell/LocaleManager.h"
#include "training/minigames/memorywall/shell/MemoryWallGameCanvas.h"
#include "training/minigames/memorywall/shell/MemoryWallGameController.h"
#include "training/minigames/memorywall/shell/MemoryWallScreenMain.h"
#include "training/minigames/memorywall/shell/MemoryWallScreenStats.h"
#include "training/platform/backend/LocalService.h"
#include "training/platform/charts/MemoryWallSessionsChartLoader.h"
#include "training/platform/scenes/Countdown.h"
#include "training/platform/scenes/DataManager.h"
#include "training/platform/scenes/MemoryWallScreenTutorial.h"
#include "training/platform/scenes/SceneLabelTemplate.h"
#include "training/platform/scenes/ScreenPause.h"

namespace Mindloft::MemoryWall {
namespace {

// 2026-03-01 09:30:00 UTC and 2040-01-01 00:00:00 UTC.
constexpr double kMarch2026 = 1772357400.0;
constexpr double kNewYear2040 = 2208988800.0;

std::string Setting(const char* key) {
    return platform::SettingsStore::Current().GetString(key);
}

// The level kept in the record is one above the level the player ended at. Ending at 3 stores 4,
// and Level() takes the one off again to give 3; ending at 2 would give 3, which is below 4 and
// changes nothing; ending at 5 raises Level() to 5.
TEST(MemoryWallStoreTest, TheStoredLevelRisesOnlyWhenAGameEndsHigherAndSessionsAreNumberedInOrder) {
    platform::Device device;
    device.Run([] {
        DataManager first;
        EXPECT_EQ(first.Data().Level(), 0) << "a first game starts at level 0";
        EXPECT_TRUE(first.Data().LastSessions().empty());
        EXPECT_EQ(Setting(DataManager::kDataKey), "") << "nothing written before a game ends";
        first.AddSession(120, 3);
        EXPECT_EQ(first.Data().Meta->level->level, 4);
        EXPECT_EQ(first.Data().Level(), 3);
        first.AddSession(300, 2);
        EXPECT_EQ(first.Data().Meta->level->level, 4) << "a lower end keeps the stored level";
        first.AddSession(80, 5);

        // A second store on the same device has to take its data from the settings, so the checks
        // below cover what was written and not what the first object still holds in memory.
        DataManager reread;
        const std::vector<Session>& sessions = reread.Data().LastSessions();
        ASSERT_EQ(sessions.size(), 3u);
        // Ids count from 0 in the order the games ended, so each one equals its place in the list.
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(sessions[static_cast<size_t>(i)].id, i);
        }
        EXPECT_EQ(sessions.back().score, 80);
        EXPECT_EQ(sessions.back().end_level, 5);
        // The best score is the largest of 120, 300 and 80, and not the latest.
        EXPECT_EQ(reread.Data().Highscore(), 300);
        EXPECT_EQ(reread.Data().TimesPlayed(), 3);
        EXPECT_EQ(reread.Data().Level(), 5);
        EXPECT_TRUE(reread.Data().TutorialFinished());
        EXPECT_EQ(reread.Data().GameType(), Enums::GameType::NotDefined) << "a read-back record has no title";
    });
}

TEST(MemoryWallStoreTest, BothRecordsAreWrittenFieldByFieldInDeclarationOrder) {
    platform::Device device;
    device.Run([] {
        // The clock is fixed before the game is added because the start, creation and update times
        // are all taken from it and appear as 1772357400 in the expected text.
        platform::DeviceCalendar::Current().SetUtcNow(kMarch2026);
        DataManager store;
        // Checked before anything is written: the record stored below has an empty title, and a
        // record read back reports NotDefined, as the test above shows.
        EXPECT_EQ(store.Data().GameType(), Enums::GameType::MemoryWall);
        store.AddSession(120, 1);
        // The whole entry is compared as text, so a renamed, added or reordered field fails here,
        // as does a changed default. The adjacent raw strings join into one line of JSON without
        // spaces.
        EXPECT_EQ(
            Setting(DataManager::kDataKey),
            R"({"id":3,"title":"","excerpt":"","body":"","image":"","is_standing":false,)"
            R"("is_two_handed":false,"needs_headphone":false,"created_at":0,"updated_at":0,"game_type":0,)"
            R"("category":{"id":0,"title":"","excerpt":"","body":"","image":"","primary":false,)"
            R"("created_at":0,"updated_at":0},"sub_categories":[]})");
        // Ending at level 1 gives a stored level of 2, while the session keeps the plain end_level
        // of 1 and the start_level of 0 at which a first game begins.
        EXPECT_EQ(Setting(DataManager::kMetaKey),
                  R"({"highscore":120,"level":{"id":0,"level":2,"sublevel":0,"levelable_type":"",)"
                  R"("created_at":0,"updated_at":0},"sessions":[{"id":0,"score":120,"start_level":0,)"
                  R"("end_level":1,"version":"","status":{"id":-1,"name":"","calculate_index":false,)"
                  R"("valid_workout":false},"sessionable":{"id":0},"started_at":1772357400,)"
                  R"("created_at":1772357400,"updated_at":1772357400}],"total_played":1})");
    });
}

// The start time is 2208988800 + 3600 = 2208992400 seconds, above the 2147483647 that a signed
// 32-bit number can hold, so any narrowing between writing, reading and charting would show.
TEST(MemoryWallStoreTest, AGameAfter2038KeepsItsTimeAndIsCharted) {
    platform::Device device;
    device.Run([] {
        // The chart label is a local date, so the zone is fixed; in a zone west of UTC by more
        // than an hour, 01:00 on 1 January would still be the day before.
        platform::DeviceCalendar::Current().SetTimeZone("UTC");
        platform::DeviceCalendar::Current().SetUtcNow(kNewYear2040 + 3600);
        DataManager store;
        store.AddSession(450, 2);
        DataManager reread;
        const Session& session = reread.Data().LastSessions().front();
        EXPECT_EQ(session.started_at, static_cast<int64_t>(kNewYear2040) + 3600);
        ASSERT_TRUE(session.Timestamp());
        EXPECT_EQ(session.Timestamp()->Year(), 2040);
        const Charts::ChartedSession charted{session.Score(), session.Timestamp()};
        // The span views the single local session as a list of one without copying it, so that
        // session must live until BuildConfig returns.
        Charts::ChartConfig chart =
            Charts::MemoryWallSessionsChartLoader::BuildConfig(std::span(&charted, 1), std::nullopt);
        // Day and month are both 01 here, so this check does not tell which of them comes first.
        EXPECT_EQ(chart.GetCategory(0).value_or(""), "01/01");
    });
}

TEST(MemoryWallStoreTest, AnUnreadableMetaEntryIsKeptAsideAndThePlayerStartsAfresh) {
    platform::Device device;
    device.Run([] {
        platform::SettingsStore& settings = platform::SettingsStore::Current();
        // The data entry is readable and only the meta entry is broken, its closing brace being
        // absent, so the test covers a failure of one record out of two.
        settings.SetString(DataManager::kDataKey, R"({"id":3})");
        settings.SetString(DataManager::kMetaKey, "{\"highscore\":9");
        DataManager store;
        EXPECT_EQ(store.Data().Level(), 0);
        // Opening the store must not write anything; the copy is made by the first AddSession,
        // just before the broken entry would be lost by overwriting it.
        EXPECT_FALSE(settings.HasKey("quenda_memorywall_meta_unreadable")) << "kept only when first writing";
        store.AddSession(40, 0);
        EXPECT_EQ(Setting("quenda_memorywall_meta_unreadable"), "{\"highscore\":9");
        // A count of 1 shows that the new record starts from nothing and takes over no part of the
        // broken one.
        EXPECT_NE(Setting(DataManager::kMetaKey).find("\"total_played\":1"), std::string::npos);
    });
}

TEST(MemoryWallStoreTest, TheProgrammesOfflineServiceReadsWhatTheWallStored) {
    platform::Device device;
    // Declared outside the run because the service is created in one run and asked in a later one,
    // after the stored games are in place.
    REST::LocalService* service = nullptr;
    device.Run([&] {
        DataManager store;
        store.AddSession(70, 1);
        store.AddSession(20, 0);
        service = platform::Entity::Create("Data")->AddComponent<REST::LocalService>();
    });
    std::shared_ptr<REST::Data::Game> game;
    device.Run([&] {
        // Id 3 is the id the wall writes into its data entry. The callback copies the shared
        // pointer, so the answer stays alive after the call.
        service->GetGameDetail(3, [&](const REST::RestService::RequestPtr&,
                                      const std::shared_ptr<REST::Data::Game>& answer) { game = answer; });
    });
    // The answer comes through a callback, so frames are stepped before the result is checked.
    device.StepFrames(2);
    ASSERT_TRUE(game && game->Meta && game->Meta->sessions);
    EXPECT_EQ(game->Meta->highscore, 70);
    EXPECT_EQ(game->Meta->total_played, 2);
    // The second game ended at level 0, which does not lower the 1 reached by the first.
    EXPECT_EQ(game->Level(), 1);
    ASSERT_EQ(game->Meta->sessions->size(), 2u);
    EXPECT_EQ(game->Meta->sessions->front().score, 70);
}

// Every field path of a stored entry ("meta.sessions[].score"), so two writers' shapes can be compared.
void CollectFieldPaths(const platform::json::Json& json, const std::string& at,
                       std::set<std::string>& paths) {
    // Objects add one path per key and then go deeper: under "meta", the key "level" gives
    // "meta.level", and its own key "id" gives "meta.level.id". Plain values end the walk and add
    // nothing themselves.
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            const std::string path = at.empty() ? key : at + "." + key;
            paths.insert(path);
            CollectFieldPaths(value, path, paths);
        }
    } else if (json.is_array()) {
        // All items share the path "[]", so two sessions yield the same names and the set keeps
        // them once. An empty list yields no item fields, which is why the callers store a game
        // first.
        for (const auto& item : json) {
            CollectFieldPaths(item, at + "[]", paths);
        }
    }
}

// Reads both entries of the device that is running, so it must be called inside that device's run
// and after a game has been stored. Each path starts with its entry's key, which keeps equal field
// names in the two records apart.
std::set<std::string> StoredFieldPaths() {
    std::set<std::string> paths;
    for (const char* key : {DataManager::kDataKey, DataManager::kMetaKey}) {
        const auto json = platform::json::Parse(Setting(key));
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value; the
        // check on the next line then guards the dereference.
        EXPECT_TRUE(json.has_value()) << key;
        if (json) {
            CollectFieldPaths(*json, key, paths);
        }
    }
    return paths;
}

// Goes through both directions of sharing first, then compares the field names the two stores
// write. Each part has its own block and device, so it starts with empty settings.
TEST(MemoryWallStoreTest, TheHomeRoomsStoreAndTheWallsReadEachOthersRecords) {
    {
        platform::Device device;
        device.Run([] {
            Tessel::DataManager inRoom;
            inRoom.AddSession(70, 2);
            inRoom.AddSession(40, 1);
            // The wall's store is created after the room's last write, and a new room store after
            // the wall's, so each reader loads what the other has just saved.
            DataManager wall;
            EXPECT_EQ(wall.Data().Highscore(), 70);
            EXPECT_EQ(wall.Data().TimesPlayed(), 2);
            ASSERT_EQ(wall.Data().LastSessions().size(), 2u);
            EXPECT_EQ(wall.Data().LastSessions()[1].id, 1);
            EXPECT_EQ(wall.Data().LastSessions()[1].score, 40);
            wall.AddSession(90, 0);
            Tessel::DataManager again;
            ASSERT_TRUE(again.Data().Meta && again.Data().Meta->sessions);
            EXPECT_EQ(again.Data().Meta->sessions->size(), 3u);
            EXPECT_EQ(again.Data().Meta->sessions->back().id, 2) << "numbering goes on across the stores";
            EXPECT_EQ(again.Data().Meta->sessions->back().score, 90);
            EXPECT_EQ(again.Data().Meta->highscore, 90);
            EXPECT_EQ(again.Data().Meta->total_played, 3);
        });
    }
    // Both sets are declared outside the blocks because they have to outlive the devices they were
    // read from.
    std::set<std::string> wallFields;
    {
        platform::Device device;
        device.Run([&] {
            DataManager wall;
            wall.AddSession(120, 3);
            wallFields = StoredFieldPaths();
            Tessel::DataManager inRoom;
            ASSERT_TRUE(inRoom.Data().Meta && inRoom.Data().Meta->sessions);
            ASSERT_EQ(inRoom.Data().Meta->sessions->size(), 1u);
            EXPECT_EQ(inRoom.Data().Meta->sessions->front().score, 120);
            EXPECT_EQ(inRoom.Data().Meta->highscore, 120);
            EXPECT_EQ(inRoom.Data().Meta->total_played, 1);
            // The same record must give the same start level in both programmes, although each
            // store has its own code for Level().
            EXPECT_EQ(inRoom.Data().Level(), wall.Data().Level());
        });
    }
    std::set<std::string> inRoomFields;
    {
        platform::Device device;
        device.Run([&] {
            Tessel::DataManager inRoom;
            inRoom.AddSession(120, 3);
            inRoomFields = StoredFieldPaths();
        });
    }
    // The wall writes every field the home room's store does, by the same names. Beyond them it
    // writes only the optional records that store leaves out while unset, and each session's end level.
    for (const std::string& field : inRoomFields) {
        EXPECT_TRUE(wallFields.contains(field)) << field;
    }
    const std::vector<std::string> wallOnly = {
        "quenda_memorywall_data.category",          "quenda_memorywall_data.game_type",
        "quenda_memorywall_data.sub_categories",    "quenda_memorywall_meta.sessions[].end_level",
        "quenda_memorywall_meta.sessions[].status", "quenda_memorywall_meta.sessions[].sessionable"};
    for (const std::string& field : wallFields) {
        // Matching by prefix lets one entry cover a whole nested record: the path ending in
        // "sessions[].status" also admits "sessions[].status.id". A field the wall adds elsewhere
        // fails until it is listed above.
        const bool known = inRoomFields.contains(field) ||
                           std::any_of(wallOnly.begin(), wallOnly.end(),
                                       [&](const std::string& prefix) { return field.starts_with(prefix); });
        EXPECT_TRUE(known) << field << " is written only by the wall";
    }
}

// The last two cases have no text: one key is unknown, and the other is a known key in lower case,
// which shows that case counts.
TEST(MemoryWallLocaleTest, FourKeysHaveTextsAndNoOtherDoes) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"COUNTDOWN_START", "Start"},
        {"PANEL_GAME_ROUND_FORMAT", "Round\n{0}"},
        {"PANEL_GAME_SCORE_FORMAT", "Score\n{0}"},
        {"PANEL_GAME_TIME_FORMAT", "Time\n{0}"},
        {"BUTTON_RETRY", std::nullopt},
        {"countdown_start", std::nullopt},
    };
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(LocaleManager::Localize(key), text) << key;
    }
}

// --- The controller with its canvas ---

platform::ui::Button* MakeButton(const char* name, platform::Entity* parent) {
    return platform::Entity::Create(name, parent)->AddComponent<platform::ui::Button>();
}

platform::ui::Text* MakeText(const char* name, platform::Entity* parent) {
    return platform::Entity::Create(name, parent)->AddComponent<platform::ui::Text>();
}

// Builds the controller, its canvas with four screens and a countdown by hand, and logs game
// starts and stops in events, so tests can check both their order and the start level. The raw
// pointers refer to components on the device's entities; the fixture deletes none of them.
struct ShellFixture : ::testing::Test {
    platform::Device device;
    MemoryWallGameController* controller = nullptr;
    MemoryWallGameCanvas* canvas = nullptr;
    MemoryWallScreenMain* main = nullptr;
    MemoryWallScreenStats* stats = nullptr;
    Tessel::ScreenPause* pause = nullptr;
    Tessel::MemoryWallScreenTutorial* slides = nullptr;
    tessel::Countdown* countdown = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        // The controller asks for buttons on the active controller, so this must be the same one
        // that PressBack presses.
        platform::HeadsetRuntime::Of(device).SetActiveController(platform::ControllerKind::RightTouch);
        device.Run([&] {
            tessel::SceneLabelTemplate::Register();
            platform::Entity* root = platform::Entity::Create("Shell");
            // The root stays inactive while the scene is put together, because the Awake methods
            // read the references assigned below; with a button or screen not yet set they would
            // skip it and leave it unbound.
            root->SetActive(false);
            platform::Entity* canvasObject = platform::Entity::Create("Canvas", root);
            canvas = canvasObject->AddComponent<MemoryWallGameCanvas>();
            platform::Entity* mainObject = platform::Entity::Create("Main", canvasObject);
            main = mainObject->AddComponent<MemoryWallScreenMain>();
            main->_buttonGame = MakeButton("Game", mainObject);
            main->_buttonTutorial = MakeButton("Tutorial", mainObject);
            main->_buttonProfile = MakeButton("Profile", mainObject);
            main->_buttonClose = MakeButton("Close", mainObject);
            platform::Entity* statsObject = platform::Entity::Create("Stats", canvasObject);
            stats = statsObject->AddComponent<MemoryWallScreenStats>();
            stats->_labelScore = MakeText("Score", statsObject);
            stats->_labelHighscore = MakeText("Best", statsObject);
            stats->_labelTimesPlayed = MakeText("Played", statsObject);
            platform::Entity* pauseObject = platform::Entity::Create("Pause", canvasObject);
            pause = pauseObject->AddComponent<Tessel::ScreenPause>();
            platform::Entity* slidesObject = platform::Entity::Create("Tutorial", canvasObject);
            slides = slidesObject->AddComponent<Tessel::MemoryWallScreenTutorial>();
            slides->_labelStep = MakeText("Step", slidesObject);
            // One instruction with two bullets makes the shortest tutorial that still has a first
            // and a last slide.
            slides->_stepInstructions = {"first"};
            for (const char* bullet : {"FirstBullet", "ClosingBullet"}) {
                slides->_steps.emplace_back(
                    platform::Entity::Create(bullet, slidesObject)->AddComponent<platform::ui::Image>());
            }
            canvas->m_MemoryWallScreenMain = main;
            canvas->m_MemoryWallScreenStats = stats;
            canvas->_screenPause = pause;
            canvas->_screenTutorial = slides;

            platform::Entity* countdownObject = platform::Entity::Create("Countdown", root);
            countdown = countdownObject->AddComponent<tessel::Countdown>();
            countdown->_effectRoot = countdownObject;
            countdown->_effectPrefab = tessel::SceneLabelTemplate::kPath;
            countdownObject->SetActive(false);

            controller = root->AddComponent<MemoryWallGameController>();
            controller->_canvas = canvas;
            controller->_countdown = countdown;
            controller->GameStart = [&](MemoryWallGameController*, int32_t level) {
                events.push_back("start " + std::to_string(level));
            };
            controller->GameStop = [&](MemoryWallGameController*) { events.push_back("stop"); };
            // Switched on only now that the references and both event handlers are in place.
            root->SetActive(true);
        });
        // One frame lets the controller's Start create the store and open the menu before a test
        // looks at it.
        device.StepFrames(1);
    }
    void TearDown() override {
        // Pausing sets the time scale to 0, and a test that fails halfway could leave it there;
        // setting it back keeps the next test's countdown moving.
        device.Run([] { platform::Time::SetTimeScale(1.0); });
    }
    // Press and release get a frame each: the controller polls for the press in Update, and the
    // release lets a later call count as a new press.
    void PressBack() {
        platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Of(device);
        headset.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::Back);
        device.StepFrames(1);
        headset.Release(platform::ControllerKind::RightTouch, platform::ControllerButton::Back);
        device.StepFrames(1);
    }
    // Starts through the button's click event, so the whole chain from menu screen to canvas to
    // controller is exercised and not just StartGame.
    void Play() {
        device.Run([&] { main->_buttonGame->onClick.Invoke(); });
    }
    void UntilPlaying() {
        // Steps at most 600 frames of 0.01 s, so a countdown that has not ended after 6 simulated
        // seconds fails the test instead of looping for ever.
        for (int i = 0; i < 600 && !controller->IsPlaying(); ++i) {
            device.StepFrames(1, 0.01);
        }
        ASSERT_TRUE(controller->IsPlaying());
    }
    // Looks at the parents too, so a screen that is switched on under a hidden canvas counts as
    // not shown.
    bool Shown(platform::Component* screen) const { return screen->entity()->ActiveInHierarchy(); }
};

TEST_F(ShellFixture, AFirstStartShowsTheMenuWithoutProfileAndTheFirstGameStartsAtLevelZero) {
    EXPECT_TRUE(Shown(main));
    EXPECT_FALSE(main->_buttonProfile->Interactable());
    Play();
    EXPECT_FALSE(canvas->IsShown());
    // The countdown is still running, so _isPlaying is false and the press must go unnoticed.
    PressBack();
    EXPECT_FALSE(controller->IsPaused()) << "no pause during the countdown";
    UntilPlaying();
    EXPECT_EQ(events, (std::vector<std::string>{"start 0"}));
}

TEST_F(ShellFixture, TheBackButtonPausesOnlyWhilePlayingAndQuitReturnsToTheMenuRecordingNothing) {
    PressBack();
    EXPECT_FALSE(controller->IsPaused()) << "no pause in the menu";
    Play();
    UntilPlaying();
    PressBack();
    EXPECT_TRUE(controller->IsPaused());
    EXPECT_EQ(platform::Time::TimeScale(), 0.0);
    EXPECT_TRUE(Shown(pause));
    EXPECT_FALSE(Shown(main)) << "one screen at a time";
    // The canvas treats any pause action other than Resume as Stop, so Quit runs StopGame and then
    // lifts the pause; the checks below cover both halves.
    device.Run([&] { pause->UI_Button_Click(static_cast<int32_t>(Tessel::ScreenPause::ActionType::Quit)); });
    EXPECT_EQ(platform::Time::TimeScale(), 1.0);
    EXPECT_TRUE(Shown(main));
    EXPECT_FALSE(Shown(pause));
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_EQ(events.back(), "stop");
    EXPECT_EQ(Setting(DataManager::kDataKey), "");
}

TEST_F(ShellFixture, LosingFocusPausesAndRegainingItRunsTheGameOnUnderThePauseScreen) {
    Play();
    UntilPlaying();
    // Losing focus reaches Pause(true) without any button, and it does so only because a game is
    // already playing.
    device.Run([&] { device.SendFocus(false); });
    EXPECT_EQ(platform::Time::TimeScale(), 0.0);
    EXPECT_TRUE(Shown(pause));
    device.Run([&] { device.SendFocus(true); });
    // Regaining focus restores time but does not touch the canvas, so the game runs while the
    // pause screen is still up.
    EXPECT_EQ(platform::Time::TimeScale(), 1.0);
    EXPECT_TRUE(Shown(pause)) << "until the player picks Resume or Quit";
    device.Run(
        [&] { pause->UI_Button_Click(static_cast<int32_t>(Tessel::ScreenPause::ActionType::Resume)); });
    // Resume goes through InvokeAction, which hides the canvas; _isPlaying was never cleared, so
    // the same game goes on without a new countdown.
    EXPECT_FALSE(canvas->IsShown());
    EXPECT_TRUE(controller->IsPlaying());
}

TEST_F(ShellFixture, AnEndedGameIsStoredAndItsStatisticsShowTheLastScore) {
    // The second score is the lower one, so the last score (90) and the best (150) differ and the
    // two labels cannot be confused. The second round also shows that the statistics are redrawn.
    for (int32_t score : {150, 90}) {
        Play();
        UntilPlaying();
        device.Run([&] { controller->GameEnded(score, 2); });
        EXPECT_TRUE(Shown(stats));
        EXPECT_EQ(stats->_labelScore->GetText(), std::to_string(score));
    }
    EXPECT_EQ(stats->_labelHighscore->GetText(), "150");
    EXPECT_EQ(stats->_labelTimesPlayed->GetText(), "2");
    // Action 1 is Close on this screen, which leads back to the menu; there Profile can now be
    // pressed because games are stored.
    device.Run([&] { stats->UI_Button_Click(1); });
    EXPECT_TRUE(Shown(main));
    EXPECT_TRUE(main->_buttonProfile->Interactable());
    Play();
    UntilPlaying();
    // Both games ended at level 2, so Level() gives 2 and the start event passes it on.
    EXPECT_EQ(events.back(), "start 2") << "the next game starts at the stored level";
}

TEST_F(ShellFixture, TheTutorialClosesBackToTheMenuFromItsFirstSlideAndPlaysFromItsLast) {
    // Action 1 on the menu is Tutorial, which the canvas answers itself: no game starts and the
    // canvas stays on.
    device.Run([&] { main->UI_Button_Click(1); });
    EXPECT_TRUE(Shown(slides));
    EXPECT_EQ(slides->_labelStep->GetText(), "first");
    EXPECT_FALSE(Shown(main));
    // Going back from the first slide leaves the tutorial, as there is no earlier slide to show.
    device.Run([&] { slides->UI_ButtonBack_Click(); });
    EXPECT_TRUE(Shown(main));
    EXPECT_FALSE(Shown(slides));
    // Opens the tutorial a second time, so this also covers a return after closing it. One step
    // forward reaches the last slide, from which Game is chosen.
    device.Run([&] {
        main->UI_Button_Click(1);
        slides->UI_ButtonNext_Click();
        slides->UI_Button_Click(static_cast<int32_t>(Tessel::MemoryWallScreenTutorial::ActionType::Game));
    });
    EXPECT_FALSE(canvas->IsShown());
    // The hidden canvas alone would not prove a start; reaching play shows that the choice went
    // through to the controller and its countdown.
    UntilPlaying();
}

}  // namespace
}  // namespace Mindloft::MemoryWall
