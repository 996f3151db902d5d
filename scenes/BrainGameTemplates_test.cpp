/*
 * Plays the registered brain game templates through their buttons on a device whose frames the
 * tests step by hand. The fixture supplies the sound holder and registers the templates; Open
 * instantiates one game, Press clicks a button that is on show, and StepSeconds lets time pass.
 * Open overwrites game, menu and timer, so tests that go through several games destroy each one
 * before opening the next. Some tests check the common menu, others carry a single game through
 * its rounds, pauses or end.
 */
#include "scenes/BrainGameTemplates.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "braingames/frame/Timer.h"
#include "braingames/frame/UIManager.h"
#include "braingames/frame/hub/SoundManager.h"
#include "braingames/frame/results/ScoreSystemMembers.h"
#include "braingames/memory/MMac_GamePlayManager.h"
#include "braingames/puzzles/GG_Check.h"
#include "braingames/puzzles/GG_GamePlayManager.h"
#include "braingames/puzzles/RR_GamePlayManager.h"
#include "games/casual/tenbyten/TenTenUiManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// A brain game's template in a room that holds the games' sound holder, played through its buttons.
class BrainGameTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Entity* sounds = Entity::Create("SoundManager");
        holder = sounds->AddComponent<varnesse::SoundManager>();
        holder->bgAudio = Entity::Create("GameMusic", sounds)->AddComponent<platform::AudioSource>();
        holder->bgAudio->clip = std::make_shared<platform::AudioClip>("GameMusic1", 95.0f);
        holder->bgAudio->loop = true;
        holder->bgAudio->playOnAwake = true;
        // With the source disabled, playOnAwake does not start the music here. The first test
        // expects it to be playing once a game is under way.
        holder->bgAudio->SetEnabled(false);
        holder->buttonAudioSource =
            Entity::Create("GameButtons", sounds)->AddComponent<platform::AudioSource>();
        holder->buttonClickClip = std::make_shared<platform::AudioClip>("GameClick", 0.1f);
        RegisterBrainGameTemplates();
    }
    // A test that stops while its game is paused would otherwise leave the time scale at 0 for the
    // next one.
    void TearDown() override { platform::Time::SetTimeScale(1.0); }

    void Open(const std::string& title) {
        game = platform::Instantiate("BrainGame_" + title);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_NE(game, nullptr);
        // Either pointer can be null: an untimed game has no Timer, and TenByTen's template has no
        // UIManager.
        menu = game->GetComponent<UIManager>();
        timer = game->GetComponent<Timer>();
        StepSeconds(0.1);
    }
    // Turns seconds into frames at 72 a second, rounded to the nearest: 0.6 s is 43.2 frames, so
    // 43 are run, and 0 s runs none.
    void StepSeconds(double seconds) { device.StepFrames(static_cast<int>(seconds * 72.0 + 0.5)); }
    Entity* Panel(const char* name) const { return game->FindChild(std::string("Menu/") + name); }
    bool Shown(const char* name) const { return Panel(name)->ActiveInHierarchy(); }
    // Presses a button the user can see, by its path under the menu, and runs one frame.
    void Press(const std::string& path) {
        Entity* button = game->FindChild("Menu/" + path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->ActiveInHierarchy()) << path << " is not on show";
        clicksBefore = holder->buttonAudioSource->PlayingOneShots().size();
        // The event is invoked directly, without pointer or raycast, so Press would also work on a
        // button under a lock. A test of what can be touched has to look at the collider instead.
        button->GetComponent<platform::ui::Button>()->onClick.Invoke();
        device.StepFrames(1);
    }
    // Ask right after Press: the click clip lasts 0.1 s, about 7 frames, and Press has run one, so
    // the sound is still in the list. After a longer wait it would be gone.
    bool Clicked() const { return holder->buttonAudioSource->PlayingOneShots().size() > clicksBefore; }
    void StartBeginner() {
        Press("MainMenuPanel/Play");
        Press("GameModePanel/Beginner");
        StepSeconds(UIManager::kStartDelaySeconds + 0.1);
    }

    platform::Device device;
    // Declared after device, because members are constructed in order and the scope takes the
    // device's address; it is also destroyed first.
    platform::DeviceScope scope{&device};
    varnesse::SoundManager* holder = nullptr;
    Entity* game = nullptr;
    UIManager* menu = nullptr;
    Timer* timer = nullptr;
    size_t clicksBefore = 0;
};

TEST_F(BrainGameTemplateTest, CircleCountsButtons_PauseResumeExplainAndMute) {
    Open("CircleCount");
    int32_t secondAtPause = 0;
    // The steps form one session: each starts from the state the step before it left, so they
    // cannot be reordered or run alone. secondAtPause carries the countdown from the pause step to
    // the resume step.
    struct Click {
        const char* button;
        double thenWait;
        std::function<void()> expect;
    };
    const Click clicks[] = {
        {"MainMenuPanel/Instructions", 0,
         [&] {
             EXPECT_TRUE(Shown("InstructionPanel"));
             EXPECT_FALSE(Shown("MainMenuPanel"));
         }},
        {"InstructionPanel/Back", 0,
         [&] {
             EXPECT_FALSE(Shown("InstructionPanel"));
             EXPECT_TRUE(Shown("MainMenuPanel"));
         }},
        {"MainMenuPanel/Play", 0, [&] { EXPECT_TRUE(Shown("GameModePanel")); }},
        {"GameModePanel/Beginner", 0, [&] { EXPECT_TRUE(Shown("GamePanel")); }},
        // Before the start only the click sounds.
        {"GamePanel/Pause", 0,
         [&] {
             EXPECT_TRUE(Shown("GamePanel"));
             EXPECT_FALSE(Shown("PauseMenuPanel"));
             EXPECT_FALSE(menu->pause);
             // Runs past the start delay, because the next step needs a game that has started. It
             // also shows that the early press was dropped, not saved up to pause the game later.
             StepSeconds(UIManager::kStartDelaySeconds + 1.0);
             EXPECT_DOUBLE_EQ(platform::Time::TimeScale(), 1.0);
             EXPECT_TRUE(timer->Enabled()) << "the game started on time";
         }},
        {"GamePanel/Pause", 0.3 + 0.05,
         [&] {
             EXPECT_TRUE(Shown("PauseMenuPanel"));
             EXPECT_FALSE(Shown("GamePanel"));
             EXPECT_DOUBLE_EQ(platform::Time::TimeScale(), 0.0);
             secondAtPause = timer->second;
             StepSeconds(5.0);
             EXPECT_EQ(timer->second, secondAtPause);
         }},
        {"PauseMenuPanel/Resume", 2.0,
         [&] {
             EXPECT_TRUE(Shown("GamePanel"));
             EXPECT_FALSE(Shown("PauseMenuPanel"));
             EXPECT_DOUBLE_EQ(platform::Time::TimeScale(), 1.0);
             EXPECT_LT(timer->second, secondAtPause) << "the countdown moves on";
             EXPECT_TRUE(holder->bgAudio->IsPlaying());
         }},
        {"GamePanel/Music", 0,
         [&] {
             EXPECT_TRUE(holder->bgAudio->IsPaused());
             EXPECT_TRUE(Shown("GamePanel/Music/mute"));
             EXPECT_FALSE(Shown("GamePanel/Music/volUp"));
         }},
        {"GamePanel/Music", 0,
         [&] {
             EXPECT_TRUE(holder->bgAudio->IsPlaying());
             EXPECT_FALSE(Shown("GamePanel/Music/mute"));
             EXPECT_TRUE(Shown("GamePanel/Music/volUp"));
         }},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.button);
        Press(click.button);
        EXPECT_TRUE(Clicked());
        StepSeconds(click.thenWait);
        click.expect();
    }
}

TEST_F(BrainGameTemplateTest, MahjongMatchsPlayAreaShrinksToNothingWhilePausedAndComesBack) {
    Open("MahjongMatch");
    StartBeginner();
    Press("GamePanel/Pause");
    EXPECT_TRUE(Panel("GamePanel")->ActiveSelf()) << "kept running, only shrunk";
    // A scale of zero takes the play area out of sight while its objects stay active, so a manager
    // inside it is not stopped. Shown would still report the panel as visible here, hence the
    // check of the scale.
    EXPECT_EQ(Panel("GamePanel")->LocalScale(), glm::vec3(0.0f));
    EXPECT_TRUE(Shown("PauseMenuPanel"));
    Press("PauseMenuPanel/Resume");
    EXPECT_EQ(Panel("GamePanel")->LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(Shown("PauseMenuPanel"));
}

// Without a signed-in user every game with mode locks covers its two harder modes with a greyed
// button that says so, and those modes take no click.
TEST_F(BrainGameTemplateTest, ALockedModeIsCoveredByAGreyedButtonThatNamesIt) {
    for (const char* title : {"MahjongMatch", "SwapPuzzles", "GravityBlocks"}) {
        SCOPED_TRACE(title);
        Open(title);
        Press("MainMenuPanel/Play");
        StepSeconds(0.1);
        for (auto [lock, mode] :
             {std::pair{"LockIntermediate", "Intermediate"}, std::pair{"LockAdvanced", "Advanced"}}) {
            Entity* cover = Panel((std::string("GameModePanel/") + lock).c_str());
            Entity* button = Panel((std::string("GameModePanel/") + mode).c_str());
            ASSERT_NE(cover, nullptr);
            EXPECT_TRUE(cover->ActiveInHierarchy());
            EXPECT_EQ(cover->Position(), button->Position()) << "over its button";
            EXPECT_EQ(cover->GetComponentInChildren<platform::ui::Text>()->GetText(), mode);
            // The mode button's image is no raycast target, so a disabled collider is what keeps
            // the mode from being clicked.
            EXPECT_FALSE(button->GetComponent<platform::BoxCollider>()->Enabled());
        }
        // Removes the game at once, not at the end of a frame, so the next one opens alone. The
        // pointers to it are stale until Open sets them again.
        platform::DestroyImmediate(game);
    }
}

TEST_F(BrainGameTemplateTest, EveryGameExplainsItselfAndShowsBothMusicIconsAsPictures) {
    for (const BrainGameEntry& entry : BrainGames()) {
        SCOPED_TRACE(entry.title);
        Open(entry.title);
        Entity* howTo = Panel("InstructionPanel/HowToPlay");
        ASSERT_NE(howTo, nullptr);
        EXPECT_GT(howTo->GetComponent<platform::ui::Text>()->GetText().size(), 20u);
        for (const char* icon : {"GamePanel/Music/volUp", "GamePanel/Music/mute"}) {
            auto* image = Panel(icon)->GetComponent<platform::ui::Image>();
            ASSERT_NE(image, nullptr) << icon;
            EXPECT_NE(image->GetSprite(), nullptr) << icon;
        }
        if (menu) {
            EXPECT_EQ(menu->volUp.Get(), Panel("GamePanel/Music/volUp"));
            EXPECT_EQ(menu->mute.Get(), Panel("GamePanel/Music/mute"));
        } else {
            auto* tenByTen = game->GetComponent<TenTenUiManager>();
            ASSERT_NE(tenByTen, nullptr);
            EXPECT_EQ(tenByTen->volUp.Get(), Panel("GamePanel/Music/volUp"));
            EXPECT_EQ(tenByTen->mute.Get(), Panel("GamePanel/Music/mute"));
        }
        platform::DestroyImmediate(game);
    }
}

// GearsAndGrooves deals its gear and grooves in the play area once the game starts; the fitting
// groove, clicked, scores the first answer's points and the next gear follows.
TEST_F(BrainGameTemplateTest, GearsAndGroovesDealsInThePlayAreaAndScoresTheFittingGroove) {
    Open("GearsAndGrooves");
    StartBeginner();
    StepSeconds(0.6);
    auto* gg = game->GetComponent<GG_GamePlayManager>();
    ASSERT_TRUE(gg->ans);
    EXPECT_TRUE(gg->ans->IsChildOf(Panel("GamePanel/Board")));
    EXPECT_EQ(gg->ans->Name(), "GG_Gear" + std::to_string(gg->a) + " (Clone)");
    // The first slot holds the fitting groove and the slots after it the others, so the right
    // answer can be clicked without comparing shapes.
    Entity* fitting = gg->instantiatedobjs[0].Get();
    ASSERT_NE(fitting, nullptr);
    EXPECT_NE(gg->instantiatedobjs[1].Get(), nullptr);
    EXPECT_EQ(gg->instantiatedobjs[2].Get(), nullptr) << "two grooves for a beginner";
    platform::events::PointerEventData click;
    fitting->GetComponent<GG_Check>()->OnPointerClick(click);
    StepSeconds(4);
    EXPECT_EQ(gg->correct, 1);
    EXPECT_EQ(Panel("GamePanel/Board/Score")->GetComponent<platform::ui::Text>()->GetText(), "200");
    EXPECT_TRUE(gg->ans) << "the next gear";
}

// RainRipples starts by itself when its play area shows; ten right answers end the game and the
// score manager counts its points.
TEST_F(BrainGameTemplateTest, RainRipplesPlaysTenShowersAndHandsItsEndToTheScoreManager) {
    Open("RainRipples");
    StartBeginner();
    // This manager stands on an object inside the play area, so GetComponent on the root, as used
    // for GearsAndGrooves, would not find it.
    auto* rr = game->GetComponentInChildren<RR_GamePlayManager>(true);
    ASSERT_NE(rr, nullptr);
    EXPECT_EQ(rr->gameMode, 1);
    EXPECT_EQ(Panel("GamePanel/Board/OutOf")->GetComponent<platform::ui::Text>()->GetText(), "1 Out Of 10");
    auto* answer = Panel("GamePanel/Board/Answer0")->GetComponent<platform::ui::Button>();
    for (int shower = 0; shower < 10; ++shower) {
        // Waits for the choices for at most 360 frames, 5 s, so a game that gets stuck fails at
        // the assertion below and does not hang the test.
        for (int frame = 0; frame < 72 * 5 && !answer->Enabled(); ++frame) {
            device.StepFrames(1);
        }
        ASSERT_TRUE(answer->Enabled()) << "the choices of shower " << shower;
        // No frame is run between this click and the next check of Enabled, so the loop relies on
        // the click itself disabling the button. Otherwise the next round would press it again at
        // once.
        answer->onClick.Invoke();
    }
    StepSeconds(1.5);
    EXPECT_EQ(rr->score, 1300);
    EXPECT_EQ(Panel("GamePanel/Board/OutOf")->GetComponent<platform::ui::Text>()->GetText(), "11 Out Of 10");
    auto* scores = game->GetComponent<Varnesse::RR_ScoreManager>();
    ASSERT_NE(scores, nullptr);
    EXPECT_GT(scores->points, 0);
}

// RainRipples' manager lives in its play area: a pause during a shower, or right after an answer,
// shrinks the play area instead of hiding it, so the game goes on after the resume.
TEST_F(BrainGameTemplateTest, RainRipplesGoesOnAfterAPauseDuringAShowerAndAfterAnAnswer) {
    Open("RainRipples");
    StartBeginner();
    auto* answer = Panel("GamePanel/Board/Answer0")->GetComponent<platform::ui::Button>();
    auto pauseAndResume = [&] {
        Press("GamePanel/Pause");
        EXPECT_TRUE(Shown("PauseMenuPanel"));
        StepSeconds(2);
        Press("PauseMenuPanel/Resume");
    };
    pauseAndResume();
    StepSeconds(2);
    ASSERT_TRUE(answer->Enabled()) << "the choices after the paused shower";
    answer->onClick.Invoke();
    // Half a second after the answer the next shower's choices are not out yet, so this second
    // pause falls between two rounds.
    StepSeconds(0.5);
    pauseAndResume();
    StepSeconds(2.5);
    EXPECT_TRUE(answer->Enabled()) << "the next shower's choices";
    EXPECT_EQ(Panel("GamePanel/Board/OutOf")->GetComponent<platform::ui::Text>()->GetText(), "2 Out Of 10");
}

// MemMachine's countdown stands still exactly while a question waits for its answer or the pause
// menu is open, also when the pause comes during a question, and the game ends after its minute of
// running time.
TEST_F(BrainGameTemplateTest, MemMachinesCountdownStandsStillWhileAQuestionOrThePauseMenuIsOpen) {
    Open("MemMachine");
    StartBeginner();
    auto* mm = game->GetComponent<MMac_GamePlayManager>();
    auto held = [&] { return mm->QuestionOpen() || menu->pause; };
    auto* seconds = Panel("GamePanel/Seconds")->GetComponent<platform::ui::Text>();
    double running = 0;
    double questionOpenSince = -1;
    bool pausedInQuestion = false;
    bool pausedInDisplay = false;
    auto pauseForTwoSeconds = [&] {
        Press("GamePanel/Pause");
        const std::string shown = seconds->GetText();
        StepSeconds(2);
        EXPECT_EQ(seconds->GetText(), shown) << "paused";
        Press("PauseMenuPanel/Resume");
    };
    for (int frame = 0; frame < 72 * 300 && !Shown("guestPanel") && !Shown("playAgainPanel"); ++frame) {
        // The state is sampled on both sides of the frame. A frame held throughout must leave the
        // time exactly equal, and one running throughout must lower it; a frame in which the state
        // changes proves neither and is skipped. The frame in which time runs out is left out too.
        const bool heldBefore = held();
        const float before = timer->timeRemaining;
        device.StepFrames(1);
        const bool heldAfter = held();
        if (heldBefore && heldAfter) {
            ASSERT_EQ(timer->timeRemaining, before) << "held at " << platform::Time::Now();
        } else if (!heldBefore && !heldAfter && !timer->timeUp) {
            ASSERT_LT(timer->timeRemaining, before) << "running at " << platform::Time::Now();
            running += platform::Time::DeltaTime();
        }
        if (!mm->QuestionOpen()) {
            questionOpenSince = -1;
            // The second pause waits until the one during a question is done, so both cases are
            // covered once, in a fixed order.
            if (!pausedInDisplay && pausedInQuestion) {
                pausedInDisplay = true;
                pauseForTwoSeconds();
            }
            continue;
        }
        if (questionOpenSince < 0) {
            questionOpenSince = platform::Time::Now();
        }
        if (!pausedInQuestion) {
            pausedInQuestion = true;
            pauseForTwoSeconds();
            EXPECT_TRUE(menu->questionHold) << "the question still holds the countdown";
        }
        if (platform::Time::Now() - questionOpenSince >= 1.0) {
            // Presses the button that matches the game's own answer, so the answers are right and
            // correct can grow past 3. The question is first left open for a second, which gives
            // the held countdown frames to be checked in.
            Press(std::string("GamePanel/Board/") + (mm->YN == "YES" ? "YES" : "NO"));
        }
    }
    EXPECT_TRUE(pausedInQuestion);
    EXPECT_TRUE(pausedInDisplay);
    EXPECT_TRUE(Shown("guestPanel")) << "the game ended";
    EXPECT_GT(mm->correct, 3);
    EXPECT_TRUE(timer->timeUp);
    // The running frames counted here leave out those of the answers' presses and of the changes
    // between held and running, about a second in all.
    EXPECT_GT(running, 57.5);
    EXPECT_LE(running, 60.0);
}

}  // namespace
}  // namespace tessel::scenes
