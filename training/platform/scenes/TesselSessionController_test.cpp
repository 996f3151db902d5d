/*
 * Plays the in-room training through its buttons on a simulated device, against a backend that the
 * fixture owns. Code that touches the scene runs inside device.Run, and StepUntil advances frames
 * until a condition holds or time runs out. The tests judge the result by which screen is active,
 * by the requests the backend received and, for quitting, by the log. Failures and slow answers
 * are ordered from the backend before the press that meets them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/AppConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/QueuePump.h"
#include "platform/ui/Button.h"
#include "scenes/SampleGameScene.h"
#include "scenes/TesselTrainingScene.h"
#include "tools/trainingbackend/TrainingBackend.h"
#include "training/minigames/sample/SampleGame.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/scenes/TesselSessionController.h"
#include "training/platform/shell/ServerConfig.h"
#include "training/platform/testing/BackendClient.h"

namespace Mindloft::Tessel {
namespace {

using tessel::trainingbackend::Account;

const Account kAnn{"ann@example.org", "correct horse 7", "Ann", "Example", "1950-06-15", 1};
// The quit test waits for this log line and then counts it, so the text has to match what is
// logged on going home.
constexpr const char* kReturningHome = "training in the room: returning home";

// One device signed in to the project's backend with the in-room training scene loaded, the sample
// game playing as React. What a user does is done through the menu's buttons as the pointer presses
// them.
class InRoomTrainingTest : public ::testing::Test {
protected:
    // The order matters: the user must exist before the login, and the hosts and game settings
    // must be in place before the scene loads and reads them.
    void SetUp() override {
        tessel::scenes::RegisterTesselTrainingScene();
        backend.AddUser(kAnn);
        pointer.button = platform::events::InputButton::Left;
        {
            tessel::testing::BackendClient client(device, backend.BaseUrl());
            ASSERT_TRUE(client.GetClientToken());
            ASSERT_TRUE(client.Login(kAnn.email, kAnn.password));
        }
        device.Run([&] {
            // The programme has run on this device before: its first start's reset keeps the sign-in.
            platform::SettingsStore::Current().SetInt("prefsReset", 1);
            tessel::AppConfig& config = tessel::AppConfig::Current();
            // Both hosts point at the fixture's backend, so the choice between development and
            // production makes no difference to the tests.
            config.Set(tessel::ServerConfig::kDevelopmentHostKey, backend.BaseUrl());
            config.Set(tessel::ServerConfig::kProductionHostKey, backend.BaseUrl());
            const std::string sample = tessel::scenes::kSampleGameKey;
            config.Set(sample, "React");
            // A run of 1 second keeps the tests short; the score of 150 is what the statistics are
            // later checked for.
            config.Set(sample + ".seconds", "1");
            config.Set(sample + ".tutorialSeconds", "0.5");
            config.Set(sample + ".score", "150");
            config.Set(sample + ".level", "2");
            Localization::LocaleManager::SetLocale(Localization::Locale::en_US);
            platform::SceneManager::Current().LoadScene(tessel::scenes::kTesselTrainingSceneName);
        });
        device.StepFrames(2);
        device.Run([&] { wrapper = tessel::scenes::FindTesselTraining(); });
        ASSERT_NE(wrapper, nullptr);
        // Each test may rely on the menu being open when it starts.
        ASSERT_TRUE(StepUntil([&] { return Shown(wrapper->_screenMain.Get()); }));
    }

    // Written to the config while the device runs, so one test can play a completed game and then
    // an unfinished one.
    void CompletesRuns(bool completes) {
        device.Run([&] {
            tessel::AppConfig::Current().Set(std::string(tessel::scenes::kSampleGameKey) + ".completed",
                                             completes ? "true" : "false");
        });
    }
    // One more frame is stepped after the condition is met, so that work due right after it is
    // done too. The value returned was taken before that frame.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 20.0) {
        const bool held = platform::testing::StepUntil(device, condition, limitSeconds);
        device.StepFrames(1);
        return held;
    }
    // A missing screen counts as not shown, and so does an active one under an inactive parent.
    bool Shown(const platform::Component* screen) {
        bool shown = false;
        device.Run([&] { shown = screen && screen->entity()->ActiveInHierarchy(); });
        return shown;
    }
    // The sample game's presence in the loaded scenes is the sign that a game is running, whatever
    // the canvas shows.
    bool Playing() {
        bool playing = false;
        device.Run([&] { playing = platform::FindFirst<MiniGames::SampleGame>() != nullptr; });
        return playing;
    }
    // Presses the button at `path` under `screen` as the laser does.
    void Press(const platform::Component* screen, const std::string& path) {
        device.Run([&] {
            platform::Entity* found = screen->entity()->FindChild(path);
            auto* button = found ? found->GetComponent<platform::ui::Button>() : nullptr;
            ASSERT_NE(button, nullptr) << path;
            // A button on a hidden screen fails the test here; without this a press the user could
            // not make would still go through.
            ASSERT_TRUE(button->entity()->ActiveInHierarchy()) << path;
            button->OnPointerClick(pointer);
        });
    }
    void PlayFromTheMenu() {
        Press(wrapper->_screenMain.Get(), "Play");
        ASSERT_TRUE(StepUntil([&] { return Playing(); })) << "the game starts once the robot is there";
    }
    // Requests that were answered with an ordered failure are counted as well; the retry tests
    // depend on that.
    size_t Requests(const std::string& path) { return backend.RequestsTo(path).size(); }

    // Declared before the device and therefore destroyed after it, so the backend outlives the
    // device that talks to it.
    tessel::trainingbackend::TrainingBackend backend;
    platform::Device device;
    platform::events::PointerEventData pointer;
    TesselSessionController* wrapper = nullptr;
};

TEST_F(InRoomTrainingTest, TheMenuShowsTheGamesTitleAndItsThreeSlidesEndOnTheClosingPage) {
    device.Run([&] { EXPECT_EQ(wrapper->_screenMain->Title(), "React"); });
    Press(wrapper->_screenMain.Get(), "HowToPlay");
    ScreenTutorial* slides = wrapper->_screenTutorial.Get();
    ASSERT_TRUE(Shown(slides));
    EXPECT_FALSE(Shown(wrapper->_screenMain.Get()));
    // Two presses lead from the first slide to the third, where the button that starts the game
    // takes the place of Next.
    Press(slides, "Next");
    Press(slides, "Next");
    EXPECT_TRUE(Shown(slides->_buttonGame.Get()));
    EXPECT_FALSE(Shown(slides->_buttonNext.Get()));
    Press(slides, "Close");
    EXPECT_TRUE(Shown(wrapper->_screenMain.Get()));
}

TEST_F(InRoomTrainingTest, StatisticsBeforeAnyGameAskTheServiceOnceAndAfterAGameAnswerAtOnce) {
    Press(wrapper->_screenMain.Get(), "Statistics");
    ASSERT_TRUE(StepUntil([&] { return Shown(wrapper->_screenStats.Get()); }));
    EXPECT_EQ(Requests("/api/games/1"), 1u);
    device.Run([&] { EXPECT_EQ(wrapper->_screenStats->_labelNoData->GetText(), "No data"); });
    Press(wrapper->_screenStats.Get(), "Close");

    PlayFromTheMenu();
    // The limit covers loading, the run itself and the closing of the session, not just the game's
    // 1 second.
    ASSERT_TRUE(StepUntil([&] { return Shown(wrapper->_screenStats.Get()); }, 30.0));
    device.Run([&] { EXPECT_EQ(wrapper->_screenStats->_labelScore->GetText(), "150"); });
    Press(wrapper->_screenStats.Get(), "Close");
    // Counted just before the press, so that requests made while the game was played do not blur
    // the comparison.
    const size_t detailsBefore = Requests("/api/games/1");
    Press(wrapper->_screenMain.Get(), "Statistics");
    // No frames are stepped between the press and this check: the ended game left its data in the
    // controller, so the screen opens within the press.
    EXPECT_TRUE(Shown(wrapper->_screenStats.Get())) << "shown in the same frame, without a request";
    EXPECT_EQ(Requests("/api/games/1"), detailsBefore);
}

TEST_F(InRoomTrainingTest, AFailedStatisticsRequestKeepsTheMenuAndTheNextPressAsksAgain) {
    // Just one failure is ordered, so the second press gets a real answer.
    backend.FailNext("/api/games/1", 1, 500);
    Press(wrapper->_screenMain.Get(), "Statistics");
    ASSERT_TRUE(StepUntil([&] { return Requests("/api/games/1") == 1; }));
    // Gives the failed answer time to reach the controller before the menu is checked.
    device.StepFrames(10);
    EXPECT_TRUE(Shown(wrapper->_screenMain.Get()));
    // Works only if the failed answer has released the guard against asking twice.
    Press(wrapper->_screenMain.Get(), "Statistics");
    ASSERT_TRUE(StepUntil([&] { return Shown(wrapper->_screenStats.Get()); }));
    EXPECT_EQ(Requests("/api/games/1"), 2u);
}

TEST_F(InRoomTrainingTest, TheGameWaitsForTheTutorialMarkSoItsOwnTutorialIsSkipped) {
    // The answer to the mark is held back for 2 seconds, which leaves a window to see that the
    // game does not start early.
    backend.DelayNext("/api/games/1/tutorials", 1, 2.0);
    Press(wrapper->_screenMain.Get(), "Play");
    EXPECT_FALSE(Shown(wrapper->_screenMain.Get()));
    ASSERT_TRUE(StepUntil([&] { return Requests("/api/games/1/tutorials") == 1; }));
    device.StepFrames(30);  // half a second of the mark's two
    EXPECT_EQ(Requests("/api/games/1/tutorials/latest"), 0u)
        << "no tutorial question before the mark's answer";
    EXPECT_FALSE(Playing());
    ASSERT_TRUE(StepUntil([&] { return Playing(); }, 10.0));
    // The game asks for its tutorial state once, after the mark was answered, and so finds its
    // tutorial done.
    EXPECT_EQ(Requests("/api/games/1/tutorials/latest"), 1u);
    ASSERT_TRUE(StepUntil([&] { return Shown(wrapper->_screenStats.Get()); }, 30.0));
}

TEST_F(InRoomTrainingTest, ACompletedRunShowsTheStatisticsAndAnUnfinishedOneTheMenu) {
    PlayFromTheMenu();
    ASSERT_TRUE(StepUntil([&] { return Shown(wrapper->_screenStats.Get()); }, 30.0));
    EXPECT_FALSE(Shown(wrapper->_screenMain.Get()));

    CompletesRuns(false);
    Press(wrapper->_screenStats.Get(), "Game");
    ASSERT_TRUE(StepUntil([&] { return Playing(); }));
    // Both parts are needed: the game must be gone and the menu back, which tells the end of the
    // run from a moment during it.
    ASSERT_TRUE(StepUntil([&] { return !Playing() && Shown(wrapper->_screenMain.Get()); }, 30.0));
    EXPECT_FALSE(Shown(wrapper->_screenStats.Get()));
}

TEST_F(InRoomTrainingTest, ASessionThatFailsToStartOrToEndComesBackToTheMenu) {
    backend.FailNext("/api/games/1/sessions", 1, 500);
    Press(wrapper->_screenMain.Get(), "Play");
    // Play hides the menu within the press, so seeing it again means that the failed start has
    // been handled.
    ASSERT_TRUE(StepUntil([&] { return Shown(wrapper->_screenMain.Get()); }, 20.0));

    PlayFromTheMenu();
    // The failed creation was the first request, so a count of 2 means that the second game's
    // session has been asked for.
    ASSERT_TRUE(StepUntil([&] { return Requests("/api/games/1/sessions") == 2; }));
    const std::string endPath = "/api/games/1/sessions/1";  // the failed creation made no session
    // Both the first send and its single repeat fail, which is what it takes to reach the menu
    // without a result.
    backend.FailNext(endPath, 2, 500);
    ASSERT_TRUE(StepUntil([&] { return Shown(wrapper->_screenMain.Get()); }, 30.0));
    EXPECT_EQ(Requests(endPath), 2u) << "the result is sent once more before giving up";
}

// timeScale is the game's speed at the moment Quit is pressed: 1 for running time, 0 for stopped
// time.
struct QuitCase {
    const char* name;
    double timeScale;
};

class InRoomQuitTest : public InRoomTrainingTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(InRoomQuitTest, QuitOnThePauseScreenAbandonsTheSessionThenGoesHomeOnce) {
    platform::testing::LogCapture log;
    device.Run([&] {
        // Long enough that the game cannot finish by itself while the test pauses and quits.
        tessel::AppConfig::Current().Set(std::string(tessel::scenes::kSampleGameKey) + ".seconds", "30");
    });
    PlayFromTheMenu();
    device.Run([&] { wrapper->Pause(true); });
    ASSERT_TRUE(Shown(wrapper->_screenPause.Get()));
    // Set after the pause, so that the case's value and not the pause's own holds when Quit is
    // pressed.
    device.Run([&] { platform::Time::SetTimeScale(GetParam().timeScale); });
    Press(wrapper->_screenPause.Get(), "Quit");
    ASSERT_TRUE(StepUntil([&] { return log.Contains(kReturningHome); }, 10.0));
    // At 60 frames a second this is about 6.7 seconds, beyond the 5 of kQuitWaitSeconds. The timer
    // has run out by then, and the count below shows that it did not leave a second time.
    device.StepFrames(400);  // past the longest wait
    EXPECT_EQ(log.Count(kReturningHome), 1);
    // Quitting restores normal speed even when time stood still.
    device.Run([&] { EXPECT_EQ(platform::Time::TimeScale(), 1.0); });
    const auto closes = backend.RequestsTo("/api/games/1/sessions/1");
    ASSERT_EQ(closes.size(), 1u) << "the session is closed once";
    EXPECT_THAT(closes[0].body, ::testing::HasSubstr("status_id=3")) << "closed as abandoned";
}

INSTANTIATE_TEST_SUITE_P(Cases, InRoomQuitTest,
                         ::testing::Values(QuitCase{"Running", 1.0}, QuitCase{"TimeStopped", 0.0}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

// Pausing on the menu must neither open the pause screen nor leave the controller marked as
// paused.
TEST_F(InRoomTrainingTest, TheMenuButtonWithoutAGameLeavesNothingPaused) {
    device.Run([&] { wrapper->Pause(true); });
    EXPECT_FALSE(wrapper->IsPaused());
    EXPECT_TRUE(Shown(wrapper->_screenMain.Get()));
}

}  // namespace
}  // namespace Mindloft::Tessel
