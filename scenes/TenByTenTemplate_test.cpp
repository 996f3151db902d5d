/*
 * Plays the block puzzle inside the brain-games scene with simulated controller aim, trigger
 * presses and stepped frames. The fixture loads the scene, and its helpers build up from single
 * inputs to OpenTheGame, with which each test starts. The tests follow a dragged figure and the
 * stored game across a visit to the hub, the end of a game, and the music switch.
 */
#include "scenes/TenByTenTemplate.h"

#include <gtest/gtest.h>

#include <string>

#include "braingames/frame/hub/DissolveSphere.h"
#include "braingames/frame/hub/SoundManager.h"
#include "braingames/frame/hub/VarnesseHandler.h"
#include "braingames/testing/ScoreLayerFixture.h"
#include "games/casual/progress/UserProgress.h"
#include "games/casual/tenbyten/GameController1010.h"
#include "games/casual/tenbyten/GameSelector.h"
#include "games/casual/tenbyten/TenTenUiManager.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headset/InputScript.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"
#include "scenes/BrainGameTemplates.h"
#include "scenes/BrainGamesScene.h"

namespace tessel::scenes {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;
using platform::Entity;

// The block puzzle played in the brain-games hub with the controller's pointer.
class TenByTenHubTest : public testing::ScoreLayerFixture {
protected:
    // The scene is registered before it is loaded by name, and the templates before anything in it
    // can ask for them. The wait then runs past the opening delay and the fade.
    void SetUp() override {
        ScoreLayerFixture::SetUp();
        platform::SceneRegistry::Register(kBrainGamesSceneName, kBrainGamesSceneIndex, BuildBrainGamesScene);
        RegisterBrainGameTemplates();
        platform::SceneManager::Current().LoadScene(kBrainGamesSceneName);
        Seconds(DissolveSphere::kOpenDelaySeconds + DissolveSphere::kFadeSeconds + 0.1);
    }

    // Rounds to the nearest frame at 72 a second: 4.5 s is 324 frames, and 0.2 s is 14.4, which
    // becomes 14.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 72.0 + 0.5)); }
    void AimAt(const std::string& name) {
        // The script returns nullopt on success. A failed ASSERT leaves only this helper, so the
        // calling test goes on with the failure recorded.
        ASSERT_EQ(platform::InputScript::Run(*device, "aim", {"right", name}), std::nullopt) << name;
        Step(2);
    }
    // Press and release are separate so that a drag can move the aim while the trigger is held.
    void Trigger(bool down) {
        auto& runtime = platform::HeadsetRuntime::Current();
        if (down) {
            runtime.Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger);
        } else {
            runtime.Release(ControllerKind::RightTouch, ControllerButton::IndexTrigger);
        }
        Step(2);
    }
    void ClickOn(const std::string& name) {
        AimAt(name);
        platform::HeadsetRuntime::Current().Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger,
                                                  1);
        Step(2);
    }
    // From the hub's categories to the game's board.
    void OpenTheGame() {
        // Each step waits before the next target is aimed at, because that target appears only
        // after the fade or the loading.
        ClickOn("Logic");
        Seconds(VarnesseHandler::kCanvasFadeSeconds);
        ClickOn("TenByTenTile");
        Seconds(4.5);
        ClickOn("Play");
        Seconds(TenTenUiManager::kStartDelaySeconds + 0.2);
    }
    // Looks the controller up afresh. A pointer kept from before a return to the hub or a restart
    // refers to a copy that is gone, so tests call this again each time.
    GameController1010* Game() const { return platform::FindFirst<GameController1010>(); }
    static int BricksOnBoard(const GameController1010& game) {
        int bricks = 0;
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                bricks += game.BrickAt({x, y}) ? 1 : 0;
            }
        }
        return bricks;
    }
};

TEST_F(TenByTenHubTest, AFigureDraggedFromTheTrayLandsAndTheGameIsThereAgainAfterTheHub) {
    OpenTheGame();
    GameController1010* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(UserProgress::Current().CurrentGameId(), kTenByTenTitle);
    auto* sounds = platform::FindFirst<varnesse::SoundManager>();
    EXPECT_TRUE(sounds->bgAudio->Enabled());
    // Counted before the drag, because the slot no longer holds the bricks once the figure has
    // landed.
    const size_t bricks = game->figureControllers[0]->bricks.size();

    AimAt("Slot1");
    Trigger(true);
    AimAt("Cell_4_5");
    Trigger(false);
    // One figure on an empty board fills no line of ten, so nothing is cleared and the board count
    // and the score both equal the figure's bricks.
    EXPECT_EQ(BricksOnBoard(*game), static_cast<int>(bricks));
    EXPECT_EQ(game->gameState->Score(), static_cast<int32_t>(bricks));
    EXPECT_EQ(platform::FindEntity("Score")->GetComponent<platform::ui::Text>()->GetText(),
              std::to_string(bricks));

    ClickOn("Hub");
    Seconds(4.5);
    // With the game object gone, the bricks and score seen after reopening must come from stored
    // state, not from an object that survived.
    EXPECT_EQ(Game(), nullptr);
    OpenTheGame();
    game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(BricksOnBoard(*game), static_cast<int>(bricks));
    EXPECT_EQ(game->gameState->Score(), static_cast<int32_t>(bricks));
    EXPECT_FALSE(game->figureControllers[0]->HoldsBricks());

    // Starting again forgets the game: the new copy opens on its title and begins at 0.
    ClickOn("StartAgain");
    Step(2);
    ClickOn("Play");
    Seconds(TenTenUiManager::kStartDelaySeconds + 0.2);
    game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(BricksOnBoard(*game), 0);
    EXPECT_EQ(game->gameState->Score(), 0);
}

TEST_F(TenByTenHubTest, AtTheEndTheGameGoesAndTheClosingPanelShowsTheScore) {
    OpenTheGame();
    GameController1010* game = Game();
    ASSERT_NE(game, nullptr);
    // The state and the label are set by hand and the event is invoked directly, which spares the
    // test from filling a board. The label is the closing panel's own, so 42 is what that panel
    // must show.
    game->gameState->SetScore(42);
    game->scoreText->SetText("42");
    game->GameOver.Invoke();
    Step(2);
    EXPECT_EQ(platform::FindEntity(TenTenUiManager::kGameObjectName), nullptr);
    // The flag is static and outlives any one game, so it has to be false again before the next
    // one starts.
    EXPECT_FALSE(GameSelector::isGameOver);
    EXPECT_FALSE(platform::FindEntity("GamePanel"));
    ASSERT_NE(platform::FindEntity("guestPanel"), nullptr);
    EXPECT_EQ(platform::FindEntity("FinalScore")->GetComponent<platform::ui::Text>()->GetText(), "42");
}

TEST_F(TenByTenHubTest, TheMusicSwitchPausesAndResumesTheGamesMusicWithItsIcon) {
    OpenTheGame();
    auto* music = platform::FindFirst<varnesse::SoundManager>()->bgAudio.Get();
    ASSERT_TRUE(music->IsPlaying());
    ClickOn("Music");
    // The music is paused, not stopped, so the second click can resume it.
    EXPECT_TRUE(music->IsPaused());
    EXPECT_NE(platform::FindEntity("mute"), nullptr);
    // The lookup is expected to give null for the icon that has been switched off, so the pair of
    // checks shows that exactly one is visible.
    EXPECT_EQ(platform::FindEntity("volUp"), nullptr);
    ClickOn("Music");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NE(platform::FindEntity("volUp"), nullptr);
}

}  // namespace
}  // namespace tessel::scenes
