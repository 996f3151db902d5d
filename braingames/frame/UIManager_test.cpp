/*
 * Plays one brain game's menu frame by frame and checks what the player sees and hears, from the
 * title panel to the end panels. BuildGame assembles a copy of the game's template around a stub
 * manager, StartGame presses play, picks a mode and lets the start delay pass, and StepSeconds
 * moves time on in frames of 1/72 s. Score probes that run before or after the menu count how
 * often a game's end can be observed. The end-of-game flags are static and kept per device, so a
 * test that loops over cases calls StartDevice first and then rebuilds the sounds, the account if
 * needed, and the game.
 */
#include "braingames/frame/UIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/testing/TestRig.h"
#include "braingames/frame/GameHolder.h"
#include "braingames/frame/Timer.h"
#include "braingames/frame/account/Web.h"
#include "braingames/frame/hub/SoundManager.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "braingames/testing/ScoreLayerFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;

// A timed game's manager (ShapeCatch, 45) that notes its start.
class StubTimedGame : public SC_GamePlayManager {
public:
    // Remains 0 while the manager is switched off, so a 1 shows both that the menu enabled it and
    // that it did so once.
    int starts = 0;

protected:
    void Start() override { ++starts; }
};

// A non-timer game's manager (GrowWords, 55) that ends itself after some frames of play.
class StubWordGame : public GW_GamePlayManager {
public:
    // Zero or less means the game never ends by itself; a test sets the count once play has begun.
    // With 5, the fifth Update brings it to 0 and raises the flag, and the check for a positive
    // count then keeps the flag from being raised again after a score system has cleared it.
    int framesToPlay = -1;

protected:
    void Update() override {
        if (framesToPlay > 0 && --framesToPlay == 0) {
            UIManager::nonTimerGameOver = true;
        }
    }
};

// A score system's end trigger, placed before or after the menu in the frame.
class ScoreProbe : public platform::Behaviour {
public:
    int order = 0;
    // Set for a timed game. Left null for a non-timer game, which makes Update watch the static
    // flags instead.
    platform::Ref<Timer> timer;
    int endFrames = 0;

    int ExecutionOrder() const override { return order; }

protected:
    void Update() override {
        // The probe counts the frames in which the time is up and the one-time trigger still
        // stands. Whichever side of the menu it runs on, it has to see exactly one such frame:
        // none would lose the score, two would report it twice.
        if (timer) {
            endFrames += timer->timeUp && timer->oneTimeActivation ? 1 : 0;
        } else if (*UIManager::nonTimerGameOver && !*UIManager::HasTriggeredGameOver) {
            // This branch consumes the end as it counts it: nonTimerGameOver goes down and
            // HasTriggeredGameOver goes up in the same Update. A menu that runs later in the frame
            // therefore finds just the second flag raised, and the game must still get its end
            // panel.
            ++endFrames;
            UIManager::nonTimerGameOver = false;
            UIManager::HasTriggeredGameOver = true;
        }
    }
};

// One copy of a game's template: the menu with its panels (the mode buttons on a world canvas 2.3 m
// ahead), the timer and the game holder, and the manager switched off; the scene's sound holder.
struct GameCopy {
    // These pointers own nothing. The loops over cases build a new copy after each StartDevice
    // rather than keep one across it.
    platform::Entity* root = nullptr;
    UIManager* menu = nullptr;
    Timer* timer = nullptr;
    GameHolder* holder = nullptr;
    platform::Behaviour* manager = nullptr;
    platform::ui::Text* seconds = nullptr;
    glm::vec3 beginnerButton{0.0f};
};

// The build helpers fill the raw pointers below. web and sender remain null until
// BuildAccountHolder runs, and a test that skips that call plays in a scene without any account
// object.
class MenuTest : public testing::ScoreLayerFixture {
protected:
    void SetUp() override {
        ScoreLayerFixture::SetUp();
        BuildSounds();
    }

    void BuildSounds() {
        platform::Entity* object = platform::Entity::Create("Sounds");
        sounds = object->AddComponent<varnesse::SoundManager>();
        music = object->AddComponent<platform::AudioSource>();
        music->clip = std::make_shared<platform::AudioClip>("Music", 120.0f);
        music->loop = true;
        music->playOnAwake = true;
        // The source begins disabled, so music heard in a test has been switched on by the menu's
        // start and not by the scene. playOnAwake is already set when that happens.
        music->SetEnabled(false);
        sounds->bgAudio = music;
        sounds->buttonAudioSource =
            platform::Entity::Create("Buttons", object)->AddComponent<platform::AudioSource>();
        sounds->buttonClickClip = std::make_shared<platform::AudioClip>("Click", 0.1f);
    }

    static platform::Entity* Panel(platform::Entity* root, const char* name, bool shown) {
        platform::Entity* panel = platform::Entity::Create(name, root);
        panel->SetActive(shown);
        return panel;
    }

    template <typename Manager>
    GameCopy BuildGame(int32_t gameId) {
        GameCopy copy;
        // Waking is held back until the whole tree is wired. The components are added before their
        // panels, texts and slider exist, and without the pause they could wake with empty
        // references.
        device->SuspendWake();
        copy.root = platform::Entity::Create("Game (Clone)");
        auto panel = [&copy](const char* name, bool shown) { return Panel(copy.root, name, shown); };
        copy.menu = copy.root->AddComponent<UIManager>();
        UIManager& m = *copy.menu;
        m._GameId = gameId;
        m.MainMenuPanel = panel("MainMenuPanel", true);
        m.InstructionPanel = panel("InstructionPanel", false);
        m.GamePanel = panel("GamePanel", false);
        m.playAgainPanel = panel("playAgainPanel", false);
        m.guestPanel = panel("guestPanel", false);
        m.PauseMenuPanel = panel("PauseMenuPanel", false);
        m.loadingAnim = panel("loadingAnim", false);
        m.volUp = panel("volUp", true);
        m.mute = panel("mute", false);
        m.GameModePanel = BuildModePanel(copy);
        m.GameModePanel->SetActive(false);

        copy.timer = copy.root->AddComponent<Timer>();
        copy.seconds = Panel(copy.root, "Seconds", true)->AddComponent<platform::ui::Text>();
        copy.timer->time = copy.seconds;
        copy.timer->slider = Panel(copy.root, "Slider", true)->AddComponent<platform::ui::Slider>();
        copy.timer->slider->SetMaxValue(60.0f);
        // Timer and manager both begin switched off, as in the template. Their Enabled() state
        // after the start delay thus tells whether the menu turned them on for the given game id.
        copy.timer->SetEnabled(false);
        copy.holder = copy.root->AddComponent<GameHolder>();
        copy.manager = copy.root->AddComponent<Manager>();
        copy.manager->SetEnabled(false);
        device->ResumeWake();
        // One frame passes with everything in place, so the components have had their start before
        // a test presses the first button.
        Step();
        return copy;
    }

    // The three mode buttons, 1.5 m apart on a world canvas, bound to the menu.
    platform::Entity* BuildModePanel(GameCopy& copy) {
        platform::Entity* modes = platform::Entity::Create("GameModePanel", copy.root);
        modes->SetPosition({0.0f, 1.2f, 2.3f});
        // At a scale of 0.01 one canvas unit is 1 cm. The canvas is 6 m by 3 m, each button is 1 m
        // square, and the anchored x of -150 puts the Beginner button 1.5 m to the left, at world
        // (-1.5, 1.2, 2.3). beginnerButton repeats that point by hand, so a change to position,
        // scale or spacing has to be made there too.
        modes->SetLocalScale(glm::vec3(0.01f));
        modes->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({600, 300});
        modes->AddComponent<platform::ui::Canvas>();
        modes->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
        UIManager* menu = copy.menu;
        const std::pair<float, void (UIManager::*)()> buttons[] = {{-150.0f, &UIManager::BeginnerMode},
                                                                   {0.0f, &UIManager::IntermediateMode},
                                                                   {150.0f, &UIManager::AdvancedMode}};
        for (auto [x, handler] : buttons) {
            platform::Entity* button = platform::Entity::Create("ModeButton", modes);
            auto* rect = button->AddComponent<platform::ui::RectTransform>();
            rect->SetSizeDelta({100, 100});
            rect->SetAnchoredPosition({x, 0.0f});
            button->AddComponent<platform::ui::Image>();
            button->AddComponent<platform::ui::Button>()->onClick.Add(menu, handler);
        }
        copy.beginnerButton = {-1.5f, 1.2f, 2.3f};
        return modes;
    }

    void BuildAccountHolder(bool loggedIn) {
        platform::Entity* holder = platform::Entity::Create("BrainGames");
        web = holder->AddComponent<Web>();
        sender = holder->AddComponent<ScoreSender>();
        holder->AddComponent<Main>();
        web->login = loggedIn;
        Step();
    }

    // Starts the game in the given mode and lets the 3 s pass.
    void StartGame(GameCopy& copy, int32_t mode = 1) {
        // Mode 1 presses Beginner; any other value presses Advanced, so passing 2 would not give
        // the intermediate mode.
        copy.menu->PlayBtn();
        (copy.menu->*(mode == 1 ? &UIManager::BeginnerMode : &UIManager::AdvancedMode))();
        // The extra 0.05 s carries the run past the delay: 3.05 s becomes 220 frames, while 3 s
        // are 216. A game is therefore already about four frames into play when StartGame returns.
        StepSeconds(UIManager::kStartDelaySeconds + 0.05);
    }

    // Rounds to the nearest whole frame, so short waits are not exact: 0.25 s gives 18 frames, 0.2
    // s gives 14 and 0.1 s gives 7. The pause tests depend on which side of a delay these counts
    // fall.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 72.0 + 0.5)); }

    varnesse::SoundManager* sounds = nullptr;
    platform::AudioSource* music = nullptr;
    Web* web = nullptr;
    ScoreSender* sender = nullptr;
};

// The one test here that goes through the pointer instead of calling the handler. It covers the
// whole path from the controller's aim and trigger through the raycaster on the world canvas to
// the button's onClick.
TEST_F(MenuTest, AModeClickThroughThePointerStartsTheGameThreeSecondsOfGameTimeLater) {
    ::tessel::testing::TestRig rig;
    rig.Build(*device);
    GameCopy game = BuildGame<StubTimedGame>(45);
    auto* manager = static_cast<StubTimedGame*>(game.manager);
    game.menu->PlayBtn();
    EXPECT_TRUE(game.menu->GameModePanel->ActiveSelf());
    EXPECT_FALSE(game.menu->MainMenuPanel->ActiveSelf());

    auto& runtime = platform::HeadsetRuntime::Current();
    runtime.Aim(ControllerKind::RightTouch, game.beginnerButton);
    runtime.Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger, 1);
    int frames = 0;
    // A click takes a few frames to travel from trigger to button, so the loop waits for its first
    // visible effect, the loading animation, and gives up after ten frames rather than hang.
    while (!game.menu->loadingAnim->ActiveSelf() && frames++ < 10) {
        Step();
    }
    ASSERT_TRUE(game.menu->loadingAnim->ActiveSelf()) << "the click reached the Beginner button";
    EXPECT_EQ(static_cast<SC_GamePlayManager*>(manager)->gameMode, 1);
    EXPECT_TRUE(game.menu->GamePanel->ActiveSelf());
    EXPECT_FALSE(game.menu->GameModePanel->ActiveSelf());
    const double clicked = platform::Time::Now();

    // The limit of four seconds ends the wait if the manager is never enabled; the check on the
    // elapsed time then fails instead of the loop running on.
    while (!manager->Enabled() && platform::Time::Now() - clicked < 4.0) {
        Step();
    }
    // The tolerance is one and a half frames, about 0.021 s, because both the click and the start
    // can be noticed only at frame boundaries.
    EXPECT_NEAR(platform::Time::Now() - clicked, 3.0, 1.5 / 72);
    EXPECT_TRUE(game.timer->Enabled());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(game.menu->loadingAnim->ActiveSelf());
    // The manager was enabled during the last frame, and its own Start needs one more frame to
    // run.
    Step();
    EXPECT_EQ(manager->starts, 1);
    EXPECT_TRUE(game.holder->isEnabled);
}

TEST_F(MenuTest, MusicAndTimerFollowTheGameId) {
    struct Case {
        int32_t id;
        bool music;
        bool timer;
    };
    // Ids 45 and 3 run with music and countdown, 55 has music but ends by its own rule, and 32 and
    // 42 have neither. The same ShapeCatch stub is built for each id, so only 45 finds a manager
    // of its type to enable.
    for (const Case& c : {Case{45, true, true}, Case{32, false, false}, Case{42, false, false},
                          Case{55, true, false}, Case{3, true, true}}) {
        SCOPED_TRACE(c.id);
        StartDevice();
        // BuildSounds must follow StartDevice, since it points sounds and music at the objects of
        // the new device.
        BuildSounds();
        GameCopy game = BuildGame<StubTimedGame>(c.id);
        StartGame(game);
        EXPECT_EQ(music->IsPlaying(), c.music);
        EXPECT_EQ(game.timer->Enabled(), c.timer);
        EXPECT_EQ(game.manager->Enabled(), c.id == 45) << "only an id of the table reaches the manager";
    }
}

TEST_F(MenuTest, TheCountdownShowsEverySecondAndItsEndIsSeenInExactlyOneFrameOnEitherSide) {
    GameCopy game = BuildGame<StubTimedGame>(45);
    ScoreProbe* before = platform::Entity::Create("Before")->AddComponent<ScoreProbe>();
    ScoreProbe* after = platform::Entity::Create("After")->AddComponent<ScoreProbe>();
    // The two orders put one probe ahead of the timer and the menu in each frame and the other
    // behind them, the two places a score system can have.
    before->order = -10;
    after->order = 10;
    before->timer = after->timer = game.timer;
    StartGame(game);

    std::vector<std::string> shown;
    float remainingBefore = game.timer->timeRemaining;
    int upFrames = 0;
    // The loop runs at most 62 s of frames, a little over a full game, and goes on for five frames
    // after the time is up. Those extra frames are needed: a trigger that stood for longer than
    // one frame would raise the probes' counts above 1.
    for (int frame = 0; frame < 62 * 72 && upFrames < 5; ++frame) {
        remainingBefore = game.timer->timeRemaining;
        bool wasUp = game.timer->timeUp;
        Step();
        if (shown.empty() || shown.back() != game.seconds->GetText()) {
            shown.push_back(game.seconds->GetText());
        }
        // Catches the single frame in which timeUp changes. The game ends when less than one
        // second remains, not at zero: the value before the step was still at least 1 and the one
        // after it is below 1.
        if (game.timer->timeUp && !wasUp) {
            EXPECT_LT(game.timer->timeRemaining, 1.0f);
            EXPECT_GE(remainingBefore, 1.0f) << "up in the first frame below one second";
        }
        upFrames += game.timer->timeUp ? 1 : 0;
    }
    // The texts run from " 59" to " 0", each with its leading space. 60 is never seen because
    // StartGame has already let a few frames of the countdown pass.
    ASSERT_EQ(shown.size(), 60u);
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(shown[i], " " + std::to_string(59 - i));
    }
    EXPECT_EQ(game.timer->slider->Value(), 0.0f);
    EXPECT_EQ(before->endFrames, 1);
    EXPECT_EQ(after->endFrames, 1);
    EXPECT_FALSE(game.timer->oneTimeActivation);
    EXPECT_EQ(game.timer->second, 0);
    EXPECT_FALSE(game.menu->GamePanel->ActiveSelf());
}

TEST_F(MenuTest, PausingHoldsTheCountdownFreezesTimeAfterAThirdOfASecondAndResumingRestoresThePlayArea) {
    // Id 45 has its play area hidden during a pause. Id 30 belongs to the games whose area must
    // keep running, so its panel stays active and is shrunk to scale 0.
    for (int32_t id : {45, 30}) {
        SCOPED_TRACE(id);
        StartDevice();
        BuildSounds();
        GameCopy game = BuildGame<StubTimedGame>(id);
        StartGame(game);
        StepSeconds(1.0);
        platform::Entity* area = game.menu->GamePanel;
        game.menu->PauseBtnClick();
        EXPECT_TRUE(game.menu->pause);
        EXPECT_TRUE(game.menu->onOff);
        EXPECT_TRUE(game.menu->PauseMenuPanel->ActiveSelf());
        if (id == 30) {
            EXPECT_TRUE(area->ActiveSelf());
            EXPECT_EQ(area->LocalScale(), glm::vec3(0.0f));
        } else {
            EXPECT_FALSE(area->ActiveSelf());
        }
        // Taken right after the press, while time still runs at normal speed. The exact equality
        // further down shows that the countdown stops with the pause flag and does not wait for
        // the time scale to reach 0.
        const float remaining = game.timer->timeRemaining;
        // These 18 frames end before the pause delay of 0.3 s (21.6 frames), so time still runs.
        // The next 7 make 25 frames, about 0.35 s, and time stands still.
        StepSeconds(0.25);
        EXPECT_EQ(platform::Time::TimeScale(), 1.0);
        StepSeconds(0.1);
        EXPECT_EQ(platform::Time::TimeScale(), 0.0);
        StepSeconds(1.0);
        EXPECT_EQ(game.timer->timeRemaining, remaining) << "the countdown holds while paused";

        // The same button resumes. Panel, scale and time scale are checked without a step in
        // between, so all three must be restored within the call itself.
        game.menu->PauseBtnClick();
        EXPECT_FALSE(game.menu->pause);
        EXPECT_FALSE(game.menu->PauseMenuPanel->ActiveSelf());
        EXPECT_TRUE(area->ActiveSelf());
        EXPECT_EQ(area->LocalScale(), glm::vec3(1.0f));
        EXPECT_EQ(platform::Time::TimeScale(), 1.0);
        StepSeconds(0.5);
        EXPECT_LT(game.timer->timeRemaining, remaining);
    }
}

TEST_F(MenuTest, AResumeWithinTheDelayNeverLeavesTheGameFrozen) {
    GameCopy game = BuildGame<StubTimedGame>(45);
    StartGame(game);
    game.menu->PauseBtnClick();
    // 14 frames, about 0.19 s, so the second press arrives while the delayed freeze is still
    // waiting. Unless the resume cancels it, it would stop time about 0.1 s later, with no pause
    // panel open to leave by.
    StepSeconds(0.2);
    game.menu->PauseBtnClick();
    StepSeconds(1.0);
    EXPECT_EQ(platform::Time::TimeScale(), 1.0);
    EXPECT_FALSE(game.menu->PauseMenuPanel->ActiveSelf());
    // More than a second of play has passed by now. Had the countdown still been held, it would
    // stand just below 60.
    EXPECT_LT(game.timer->timeRemaining, 59.5f);
}

TEST_F(MenuTest, PauseBeforeTheStartOnlyClicks) {
    GameCopy game = BuildGame<StubTimedGame>(45);
    // No mode has been chosen yet, so there is no play to pause. The press must still sound its
    // one click.
    game.menu->PauseBtnClick();
    EXPECT_FALSE(game.menu->pause);
    EXPECT_FALSE(game.menu->PauseMenuPanel->ActiveSelf());
    EXPECT_EQ(sounds->buttonAudioSource->PlayingOneShots().size(), 1u);
}

TEST_F(MenuTest, TheEndPanelFollowsTheAccount) {
    enum class Account { None, LoggedIn, LoggedOut };
    for (Account account : {Account::None, Account::LoggedIn, Account::LoggedOut}) {
        SCOPED_TRACE(static_cast<int>(account));
        StartDevice();
        BuildSounds();
        if (account != Account::None) {
            BuildAccountHolder(account == Account::LoggedIn);
        }
        GameCopy game = BuildGame<StubTimedGame>(45);
        StartGame(game);
        // Skips most of the minute. From 1.01 a single frame of about 0.014 s brings the countdown
        // below 1, which ends the game.
        game.timer->timeRemaining = 1.01f;
        StepSeconds(0.1);
        ASSERT_TRUE(game.timer->timeUp);
        EXPECT_FALSE(game.menu->GamePanel->ActiveSelf());
        // Without an account object the guest panel opens, with a login the play-again panel. With
        // an account that is logged out neither opens, so each panel needs its own condition.
        EXPECT_EQ(game.menu->guestPanel->ActiveSelf(), account == Account::None);
        EXPECT_EQ(game.menu->playAgainPanel->ActiveSelf(), account == Account::LoggedIn);
    }
}

TEST_F(MenuTest, ANonTimerGameGetsItsEndPanelWhicheverSideItsScoreSystemRunsOn) {
    struct Case {
        int order;
        bool managerEndsIt;
    };
    // Crosses the two places of the score system with two ways of ending: the manager raises the
    // flag within a frame, or the test raises it between frames. In the last way a probe of order
    // -10 has cleared nonTimerGameOver before the menu runs.
    for (const Case& c : {Case{-10, true}, Case{10, true}, Case{-10, false}, Case{10, false}}) {
        SCOPED_TRACE(std::to_string(c.order) + (c.managerEndsIt ? " by the manager" : " from outside"));
        StartDevice();
        BuildSounds();
        BuildAccountHolder(true);
        ScoreProbe* probe = platform::Entity::Create("ScoreSystem")->AddComponent<ScoreProbe>();
        probe->order = c.order;
        GameCopy game = BuildGame<StubWordGame>(55);
        StartGame(game);
        EXPECT_FALSE(game.timer->Enabled());
        EXPECT_TRUE(game.menu->GamePanel->ActiveSelf());
        if (c.managerEndsIt) {
            static_cast<StubWordGame*>(game.manager)->framesToPlay = 5;
        } else {
            UIManager::nonTimerGameOver = true;
        }
        // Eight frames cover the manager's five and leave three more, enough to show that the end
        // is counted once and not again.
        Step(8);
        EXPECT_EQ(probe->endFrames, 1);
        EXPECT_FALSE(game.menu->GamePanel->ActiveSelf());
        EXPECT_TRUE(game.menu->playAgainPanel->ActiveSelf());
        EXPECT_FALSE(game.menu->guestPanel->ActiveSelf());
    }
}

TEST_F(MenuTest, PlayHandsTheGameIdOverOnlyWhenLoggedIn) {
    BuildAccountHolder(false);
    GameCopy game = BuildGame<StubTimedGame>(45);
    // Values that a hand-over would overwrite, so the checks after the first PlayBtn can tell
    // whether anything was written. HasTriggeredGameOver is raised too, because it must be cleared
    // at each play, logged in or not; otherwise the last game's end would carry over.
    sender->gameId = 7;
    sender->isSending = 1;
    UIManager::getScore = false;
    UIManager::HasTriggeredGameOver = true;
    game.menu->PlayBtn();
    EXPECT_EQ(sender->gameId, 7);
    EXPECT_EQ(sender->isSending, 1);
    EXPECT_FALSE(*UIManager::getScore);
    EXPECT_FALSE(*UIManager::HasTriggeredGameOver);

    web->login = true;
    game.menu->PlayBtn();
    EXPECT_EQ(sender->gameId, 45);
    EXPECT_EQ(sender->isSending, 0);
    EXPECT_TRUE(*UIManager::getScore);
    game.menu->WaitForSecond();
    EXPECT_FALSE(*UIManager::getScore);
}

TEST_F(MenuTest, LeavingFromThePausePanelRunsTheNextSceneAtNormalSpeed) {
    GameCopy game = BuildGame<StubTimedGame>(45);
    StartGame(game);
    game.menu->PauseBtnClick();
    // Well past the 0.3 s delay, so the game is really frozen when the player leaves. The time
    // scale outlives the menu, and a next scene entered at 0 would stand still.
    StepSeconds(0.5);
    ASSERT_EQ(platform::Time::TimeScale(), 0.0);
    game.menu->MainMenuBtnClick();
    EXPECT_EQ(platform::Time::TimeScale(), 1.0);
    StepSeconds(0.5);
    EXPECT_EQ(platform::Time::TimeScale(), 1.0) << "the pending pause does not come back";

    // The menu still works after the main-menu button here, so the test can freeze time a second
    // time, now through pauseg, and leave through Exit.
    game.menu->pauseg();
    StepSeconds(0.5);
    ASSERT_EQ(platform::Time::TimeScale(), 0.0);
    game.menu->Exit();
    EXPECT_EQ(platform::Time::TimeScale(), 1.0);
}

TEST_F(MenuTest, TheSoundSwitchPausesTheMusicAndSwapsTheIcons) {
    GameCopy game = BuildGame<StubTimedGame>(45);
    StartGame(game);
    ASSERT_TRUE(music->IsPlaying());
    game.menu->SoundToggle();
    EXPECT_FALSE(game.menu->soundOnOff);
    // The music is paused rather than stopped, so the second toggle lets it go on.
    EXPECT_TRUE(music->IsPaused());
    EXPECT_FALSE(game.menu->volUp->ActiveSelf());
    EXPECT_TRUE(game.menu->mute->ActiveSelf());
    game.menu->SoundToggle();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(game.menu->volUp->ActiveSelf());
    EXPECT_FALSE(game.menu->mute->ActiveSelf());
}

TEST_F(MenuTest, MusicSwitchedOffDuringTheStartDelayStaysOffWhenTheGameStarts) {
    GameCopy game = BuildGame<StubTimedGame>(45);
    game.menu->PlayBtn();
    game.menu->BeginnerMode();
    // The source is still disabled at this moment, so there is nothing to pause. The choice has to
    // be remembered until the start, which enables the source and must then keep it silent.
    game.menu->SoundToggle();
    StepSeconds(UIManager::kStartDelaySeconds + 0.05);
    EXPECT_TRUE(music->Enabled());
    EXPECT_FALSE(music->IsPlaying()) << "the crossed-out icon shows, so no music plays";
    EXPECT_TRUE(game.menu->mute->ActiveSelf());
    game.menu->SoundToggle();
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(MenuTest, TheTitleInstructionAndModePanelsLeadBackAndForth) {
    GameCopy game = BuildGame<StubTimedGame>(45);
    UIManager& menu = *game.menu;
    // No step is taken in this test: each button has to switch its panels within the call.
    menu.InstructionBtnClick();
    EXPECT_TRUE(menu.InstructionPanel->ActiveSelf());
    EXPECT_FALSE(menu.MainMenuPanel->ActiveSelf());
    menu.InstructionPanelBackBtn();
    EXPECT_FALSE(menu.InstructionPanel->ActiveSelf());
    EXPECT_TRUE(menu.MainMenuPanel->ActiveSelf());
    menu.PlayBtn();
    menu.GameModePanelBackBtn();
    EXPECT_FALSE(menu.GameModePanel->ActiveSelf());
    EXPECT_TRUE(menu.MainMenuPanel->ActiveSelf());
}

}  // namespace
}  // namespace tessel
