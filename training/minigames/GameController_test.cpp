/*
 * Drives a game-scene controller through whole runs on a simulated device and checks what its
 * listeners hear, in which order and when. Each test builds a stage, starts a run with or without
 * a start record, moves the device's clock forward, and acts on the controller between those
 * steps. A recording game attached to the event slots collects event names, times and the final
 * result, which the tests compare with what they expect. Later tests put a fake arena and fake
 * robots behind the seams to see the effects outside the event slots.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/routines/Routine.h"
#include "training/minigames/GameController.h"
#include "training/minigames/testing/FakeMiniGameSeams.h"
#include "training/minigames/testing/RecordingGame.h"
#include "training/platform/Waiter.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/scenes/Countdown.h"
#include "training/platform/scenes/SceneLabelTemplate.h"
#include "training/platform/testing/FakeSeams.h"

namespace Mindloft::MiniGames {
namespace {

using tessel::ResumeActionType;
using tessel::SceneDataToGame;
using testing::FakeArena;
using testing::FakeGameRobot;
using testing::RecordingGame;
using Strings = std::vector<std::string>;
using PositionType = Rooms::Void::PositionType;

// One frame at 72 frames per second, about 0.014 s. The timing checks allow two of these, because
// a wait can only end on a frame and not between two.
constexpr double kFrame = 1.0 / 72.0;

// One game scene on its own device: a game-scene controller with the default three-second countdown
// and a game that records its events.
class GameStage {
public:
    explicit GameStage(float initialCountdownDelay = 0.0f, bool withCountdown = true) {
        // The countdown below names this template by its path, so it has to be registered before a
        // countdown can make its effect from it.
        tessel::SceneLabelTemplate::Register();
        device.Run([&] {
            // Fixes the language, as the stand test compares whole label texts such as
            // "Score\n1200".
            Localization::LocaleManager::SetDefaultLocale();
            controller = platform::Entity::Create("Game")->AddComponent<GameController>();
            controller->_initialCountdownDelay = initialCountdownDelay;
            // Without this block the controller's countdown reference stays empty, which is the
            // case where a game starts at once.
            if (withCountdown) {
                platform::Entity* object = platform::Entity::Create("Countdown");
                countdown = object->AddComponent<tessel::Countdown>();
                countdown->_effectRoot = object;
                countdown->_effectPrefab = tessel::SceneLabelTemplate::kPath;
                object->SetActive(false);
                controller->_countdown = platform::Ref<tessel::Countdown>(countdown);
            }
            // The recorder is attached before any run starts, so that "Loaded", the first event of
            // a run, is caught too.
            game.Attach(*controller);
        });
        device.StepFrames(1);
    }

    // Starts the run with a record (tutorial finished or not, level 4) or none.
    void Start(std::optional<bool> tutorialFinished) {
        // An empty optional leaves the record null, which is not the same as a record with an
        // unfinished tutorial: the null one leads to level 0, the other to level 4.
        device.Run([&] {
            std::shared_ptr<SceneDataToGame> record;
            if (tutorialFinished) {
                record = std::make_shared<SceneDataToGame>("HideAndSeek", "Session");
                record->TutorialFinished = *tutorialFinished;
                record->LevelStart = 4;
            }
            controller->StartGame(record);
        });
    }

    // Runs an action in the device's context without advancing its clock, so whatever a test sees
    // right after this call happened within the action itself.
    void Do(const std::function<void(GameController&)>& action) {
        device.Run([&] { action(*controller); });
    }

    // Declared first, so it is built before the other members and destroyed after them. The
    // controller and countdown pointers below refer to components created on this device; the
    // stage does not delete them.
    platform::Device device;
    GameController* controller = nullptr;
    tessel::Countdown* countdown = nullptr;
    RecordingGame game;
};

// Each row plays on a stage of its own, so no time scale, pause or count is carried from one
// situation to the next. The comparison covers the full list in order, so an extra event fails a
// row just as a missing one does.
TEST(GameControllerTest, EventsFollowTheRunInEverySituation) {
    struct Row {
        const char* situation;
        bool tutorialFinished;
        // Events from the start of the run, else from just before the action (after a pause when set).
        bool fromStart;
        // Read only when fromStart is false. The pause itself is cleared from the record before
        // the action, so expected begins with what the action causes.
        bool pausedFirst;
        // May be null, for a row that only watches the start of a run.
        std::function<void(GameController&)> action;
        Strings expected;
    };
    // Wraps a resume choice as a row action. The type is captured by value because the action runs
    // long after this call has returned.
    auto resume = [](ResumeActionType type) { return [type](GameController& c) { c.Resume(type); }; };
    // Two pairs are worth comparing when these lists change. A completed run goes straight to
    // "WillUnload", while leaving a game from the pause menu sends "GameStop" first. Every resume
    // choice first reports the end of the pause, under the status the run had while paused, and
    // only then the change it brings.
    const std::vector<Row> rows = {
        {"Start, tutorial finished before",
         true,
         true,
         false,
         nullptr,
         {"Loaded", "GameWillStart", "GameStart 4"}},
        {"Start with tutorial",
         false,
         true,
         false,
         [](GameController& c) { c.TutorialEnded(); },
         {"Loaded", "TutorialStart", "GameWillStart", "GameStart 4"}},
        {"Completed run",
         true,
         false,
         false,
         [](GameController& c) { c.GameEnded(10, 0, nullptr); },
         {"WillUnload", "GameExit"}},
        {"Pause menu opened",
         true,
         false,
         false,
         [](GameController& c) { c.Pause(true, false); },
         {"GamePaused true Game"}},
        {"Resume", true, false, true, resume(ResumeActionType::Resume), {"GamePaused false Game"}},
        {"Restart in a game",
         true,
         false,
         true,
         resume(ResumeActionType::Restart),
         {"GamePaused false Game", "GameStop", "GameWillStart", "GameStart 4"}},
        {"Restart in the tutorial",
         false,
         false,
         true,
         resume(ResumeActionType::Restart),
         {"TutorialPaused false Tutorial", "TutorialStop", "TutorialStart"}},
        {"How to play in a game",
         true,
         false,
         true,
         resume(ResumeActionType::HowToPlay),
         {"GamePaused false Game", "GameStop", "TutorialStart"}},
        {"How to play in the tutorial",
         false,
         false,
         true,
         resume(ResumeActionType::HowToPlay),
         {"TutorialPaused false Tutorial", "GameStop", "TutorialStart"}},
        {"Skip how to play in the tutorial",
         false,
         false,
         true,
         resume(ResumeActionType::SkipHowToPlay),
         {"TutorialPaused false Tutorial", "TutorialStop", "GameWillStart", "GameStart 4"}},
        {"Exit in a game",
         true,
         false,
         true,
         resume(ResumeActionType::Exit),
         {"GamePaused false Game", "GameStop", "WillUnload", "GameExit"}},
        {"Exit in the tutorial",
         false,
         false,
         true,
         resume(ResumeActionType::Exit),
         {"TutorialPaused false Tutorial", "TutorialStop", "WillUnload", "GameExit"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        GameStage stage;
        stage.Start(row.tutorialFinished);
        // Five seconds outlast the four that pass from "GameWillStart" to "GameStart" without a
        // delay. A row with a finished tutorial is therefore inside the game here, and the others
        // are still in the tutorial.
        stage.device.Advance(5.0);
        if (!row.fromStart) {
            if (row.pausedFirst) {
                stage.Do([](GameController& c) { c.Pause(true, false); });
            }
            stage.game.Clear();
        }
        if (row.action) {
            stage.Do(row.action);
        }
        // Gives a game that the action started or restarted the time to get through its countdown,
        // without which "GameStart 4" would be absent from those rows.
        stage.device.Advance(5.0);
        EXPECT_EQ(stage.game.Names(), row.expected);
    }
}

TEST(GameControllerTest, GameStartComesAfterTheDelayAndTheCountdownAndWaitsOutAPause) {
    for (double pause : {0.0, 1.5}) {
        SCOPED_TRACE(pause);
        GameStage stage(2.0f);
        stage.Start(true);
        // The delay takes the first 2 s, so 3 s is one second into the countdown and the pause
        // interrupts the count, not the delay.
        stage.device.Advance(3.0);  // in the countdown
        if (pause > 0) {
            stage.Do([](GameController& c) { c.Pause(true, false); });
            stage.device.Advance(pause);
            stage.Do([](GameController& c) { c.Resume(ResumeActionType::Resume); });
        }
        stage.device.Advance(5.0);
        const double willStart = stage.game.TimeOf("GameWillStart");
        const double start = stage.game.TimeOf("GameStart 4");
        // Stops here if the start has no valid time, since the difference below would then mean
        // nothing.
        ASSERT_GE(start, 0.0);
        // The 6 s are the 2 s delay plus 4 s of countdown. A pause holds game time still while the
        // recorded times run on, so it adds its full length: with 1.5 s the gap is 7.5 s.
        EXPECT_NEAR(start - willStart, 6.0 + pause, 2 * kFrame);
    }
}

// The restart comes while the countdown is running, before the game has started, and must cancel
// that countdown. If the old one survived, a second "GameStart 4" would turn up in the list.
TEST(GameControllerTest, ARestartInTheCountdownCountsARetryAndStartsTheDelayAgain) {
    GameStage stage(2.0f);
    bool foreignWaitCalled = false;
    stage.Start(true);
    stage.Do([&](GameController&) {
        // Stopping a game releases every pooled timer, also one the game itself did not start.
        tessel::Waiter::GetInstance()->Wait(20.0f, [&](tessel::Waiter*) { foreignWaitCalled = true; });
    });
    // The 2 s delay and 1.5 s of the countdown have passed, which the assertion on the next line
    // confirms before the restart.
    stage.device.Advance(3.5);
    ASSERT_TRUE(stage.countdown->IsRunning());
    stage.game.Clear();
    double restartedAt = 0;
    stage.Do([&](GameController& c) {
        c.Pause(true, false);
        c.Resume(ResumeActionType::Restart);
        // Taken on the unscaled clock, which a pause does not stop, to match the times the
        // recorder keeps.
        restartedAt = platform::Time::UnscaledTime();
    });
    // The foreign wait has 16.5 of its 20 s left at this point. Advancing 25 s would let it fire
    // if the restart had not released it, so a shorter advance would make the check below prove
    // nothing.
    stage.device.Advance(25.0);
    EXPECT_EQ(stage.game.Names(), (Strings{"GamePaused true Game", "GamePaused false Game", "GameStop",
                                           "GameWillStart", "GameStart 4"}));
    // A full 6 s again: the new game goes through the whole delay and countdown and does not take
    // up the 2.5 s the old one had left.
    EXPECT_NEAR(stage.game.TimeOf("GameStart 4") - restartedAt, 6.0, 2 * kFrame);
    EXPECT_FALSE(foreignWaitCalled);
    // The result record is handed over only at the exit, so the run has to be left before its
    // retries can be read.
    stage.Do([](GameController& c) { c.Resume(ResumeActionType::Exit); });
    ASSERT_TRUE(stage.game.exitData);
    EXPECT_EQ(stage.game.exitData->GameRetries, 1);
    EXPECT_FALSE(stage.game.exitData->GameCompleted);
}

// The stage has a delay of 2 s but no countdown, and the clock is not advanced between the
// tutorial's end and the checks. The delay therefore counts only when there is a countdown to put
// off.
TEST(GameControllerTest, WithoutACountdownOrARecordTheGameStartsAtOnceAtLevelZero) {
    GameStage stage(2.0f, false);
    stage.Start(std::nullopt);
    stage.Do([](GameController& c) {
        EXPECT_EQ(c.SessionGameStatus(), tessel::SceneStatusType::Tutorial);
        c.TutorialEnded();
    });
    EXPECT_EQ(stage.game.Names(), (Strings{"Loaded", "TutorialStart", "GameWillStart", "GameStart 0"}));
    stage.Do([](GameController& c) {
        EXPECT_TRUE(c.Started());
        EXPECT_TRUE(c.IsPauseAllowed());
        EXPECT_EQ(c.SessionGameStatus(), tessel::SceneStatusType::Game);
    });
}

TEST(GameControllerTest, PausingSetsTheTimeScaleAndOnlyAPauseOrAResumeIsHeard) {
    GameStage stage;
    stage.Start(true);
    stage.device.Advance(5.0);
    stage.game.Clear();
    stage.Do([](GameController& c) {
        c.Pause(true, false);
        EXPECT_EQ(platform::Time::TimeScale(), 0.0);
        EXPECT_TRUE(c.IsPaused());
        // Un-pausing without andResume touches only the time scale. Code that asks IsPaused must
        // not take it for a reading of whether time is running.
        c.Pause(false, false);
        EXPECT_EQ(platform::Time::TimeScale(), 1.0);
        EXPECT_TRUE(c.IsPaused());  // not told to the game, so still paused for it
    });
    EXPECT_EQ(stage.game.Names(), (Strings{"GamePaused true Game"}));
}

TEST(GameControllerTest, ACompletedRunReportsItsResultAfterTheEndSequence) {
    GameStage stage;
    stage.Start(true);
    stage.device.Advance(5.0);
    // Without an end sequence the result is reported before GameEnded returns, so it can be
    // checked with no time advanced.
    stage.Do([](GameController& c) { c.GameEnded(120, 3, nullptr); });
    ASSERT_TRUE(stage.game.exitData);
    EXPECT_EQ(stage.game.exitData->Score, 120.0f);
    EXPECT_EQ(stage.game.exitData->CurrentLevel(), 4);
    EXPECT_TRUE(stage.game.exitData->GameCompleted);
    EXPECT_EQ(stage.game.exitData->MaxLevelReached(), 1);
    EXPECT_EQ(stage.game.exitData->Accuracy, 0.0f);
    EXPECT_GE(stage.game.exitData->PlayTime().TotalSeconds(), 0.0);
    Strings names = stage.game.Names();
    // Only the last two names are compared, because this record was not cleared and still holds
    // the events from the start of the run.
    EXPECT_EQ(Strings(names.end() - 2, names.end()), (Strings{"WillUnload", "GameExit"}));

    struct Ending {
        // A static function has no captures, so the coroutine cannot be left pointing at a closure
        // that is gone when it resumes a second later.
        static platform::Routine OneSecond() { co_await platform::WaitForSeconds(1.0); }
    };
    GameStage withEnding;
    withEnding.Start(true);
    withEnding.device.Advance(5.0);
    withEnding.game.Clear();
    withEnding.Do([](GameController& c) {
        c.GameEnded(50, 0, &Ending::OneSecond);
        // Pausing is refused from the moment the run ends, even though the scene stays loaded
        // until the sequence is over.
        EXPECT_FALSE(c.IsPauseAllowed());
    });
    // The two advances stand on either side of the sequence's one second: at 0.9 s nothing has
    // been told, at 1.1 s both events have.
    withEnding.device.Advance(0.9);
    EXPECT_TRUE(withEnding.game.Names().empty());
    withEnding.device.Advance(0.2);
    EXPECT_EQ(withEnding.game.Names(), (Strings{"WillUnload", "GameExit"}));
}

// A tutorial counts as played when it starts and as finished only when it is completed, so leaving
// it halfway gives 1 and 0. The exit also has to put the time scale back to 1, or the next scene
// would begin frozen.
TEST(GameControllerTest, LeavingAFirstTutorialReportsOnePlayAndNoFinish) {
    GameStage stage;
    stage.Start(false);
    stage.Do([](GameController& c) {
        c.Pause(true, false);
        c.Resume(ResumeActionType::Exit);
        EXPECT_EQ(platform::Time::TimeScale(), 1.0);
    });
    ASSERT_TRUE(stage.game.exitData);
    EXPECT_EQ(stage.game.exitData->TutorialPlayCount, 1);
    EXPECT_EQ(stage.game.exitData->TutorialFinishCount, 0);
    EXPECT_FALSE(stage.game.exitData->TutorialFinished());
    EXPECT_FALSE(stage.game.exitData->GameCompleted);
}

// The same controller is started twice. The second run must follow its own record and begin a new
// result: GameCompleted is false again although the first run was completed.
TEST(GameControllerTest, AControllerInTheRoomRunsItsTutorialAgainInTheNextSession) {
    GameStage stage(0.0f, false);
    stage.Start(true);
    stage.Do([](GameController& c) { c.GameEnded(10, 0, nullptr); });
    stage.game.Clear();
    stage.Start(false);
    EXPECT_EQ(stage.game.Names(), (Strings{"Loaded", "TutorialStart"}));
    stage.Do([](GameController& c) {
        EXPECT_EQ(c.SessionGameData()->TutorialPlayCount, 1);
        EXPECT_FALSE(c.SessionGameData()->GameCompleted);
    });
}

TEST(GameControllerTest, TheRoomTheRobotsAndTheStandFollowTheRun) {
    GameStage stage;
    // The arena and the game robot write to this one journal, so the order of steps between the
    // two can be checked as well as the steps of each.
    Strings journal;
    FakeArena arena(journal);
    tessel::testing::FakeRobot robot;
    stage.Do([&](GameController& c) {
        tessel::Seam<Rooms::Void::IArenaRoom>::Set(arena);
        tessel::Seam<tessel::IGuideRobot>::Set(robot);
        auto* gameRobot = c.entity()->AddComponent<FakeGameRobot>();
        gameRobot->journal = &journal;
        c._gameRobot = platform::Ref<platform::Component>(gameRobot);
    });
    stage.Start(false);
    EXPECT_EQ(journal, (Strings{"lights off", "game robot init", "animator reset"}));
    EXPECT_EQ(robot.moves, (Strings{"loading off"}));
    journal.clear();
    stage.Do([](GameController& c) { c.TutorialEnded(); });
    // Just past the four seconds of countdown, so the game has started and its panels are open.
    stage.device.Advance(4.1);
    EXPECT_EQ(journal, (Strings{"animator reset", "panels open FrontLeft FrontRight"}));

    journal.clear();
    stage.Do([](GameController& c) {
        c.UpdateScore(1200);
        c.UpdateTime(125.0f);
    });
    EXPECT_EQ(arena.panels[PositionType::FrontRight].text, "Score\n1200");
    // 125 s are shown as two minutes and five seconds, with the seconds padded to two digits.
    EXPECT_EQ(arena.panels[PositionType::FrontLeft].text, "Time\n2:05");
    // Round and time share the front left panel, so whichever was set last is the one shown.
    stage.Do([](GameController& c) { c.UpdateRound(2); });
    EXPECT_EQ(arena.panels[PositionType::FrontLeft].text, "Round\n2");

    stage.Do([](GameController& c) { c.GameEnded(1, 0, nullptr); });
    // The text updates made since the journal was cleared leave no entry, so this list is the
    // teardown alone.
    EXPECT_EQ(journal, (Strings{"lights on", "panels closed", "game robot unload"}));

    // A game with its own robot animation gets it on the guide robot instead of the loading switch.
    GameStage animated;
    animated.Do([&](GameController& c) {
        tessel::Seam<Rooms::Void::IArenaRoom>::Reset();
        tessel::Seam<tessel::IGuideRobot>::Set(robot);
        c._robotAnimator = std::make_shared<platform::AnimatorController>();
        c._enablePlayerStandPanels = false;
    });
    // The guide robot is the one from the first stage, so its earlier moves are dropped before the
    // second run.
    robot.moves.clear();
    animated.Start(true);
    EXPECT_EQ(robot.moves, (Strings{"animator controller"}));
    animated.Do([](GameController& c) {
        c.UpdateScore(3);  // no room: nothing to show it on, nothing fails
        tessel::Seam<tessel::IGuideRobot>::Reset();
    });
}

// No run is started here: the text calls depend on the room and its panels, not on a game being
// under way.
TEST(GameControllerTest, AStandWithoutThePanelShowsNothing) {
    GameStage stage;
    Strings journal;
    FakeArena arena(journal);
    arena.panels.erase(PositionType::FrontRight);
    stage.Do([&](GameController& c) {
        tessel::Seam<Rooms::Void::IArenaRoom>::Set(arena);
        c.UpdateScore(5);
        c.UpdateRound(7);
        tessel::Seam<Rooms::Void::IArenaRoom>::Reset();
    });
    EXPECT_EQ(arena.panels[PositionType::FrontLeft].text, "Round\n7");
    // Asks with count, since indexing would create the very entry whose absence is checked.
    EXPECT_EQ(arena.panels.count(PositionType::FrontRight), 0u);
}

}  // namespace
}  // namespace Mindloft::MiniGames
