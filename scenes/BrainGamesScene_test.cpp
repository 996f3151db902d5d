/*
 * Drives the brain-games hub through the controller's pointer and checks what it leaves in the
 * world: shown lists, canvas alpha, game copies, environments, sky, music and time scale. The
 * first fixture loads the scene and waits until the sphere is open, so its tests begin at a usable
 * hub; the second plays CircleCount to its end and inspects a screenshot by projecting world
 * rectangles to pixels. Timing matters: several steps stop just before and just after a 2 s fade,
 * and the pointer helpers use up frames that count towards it.
 */
#include "scenes/BrainGamesScene.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "braingames/frame/UIManager.h"
#include "braingames/frame/account/Web.h"
#include "braingames/frame/hub/CategoryButtonHandler.h"
#include "braingames/frame/hub/Delete.h"
#include "braingames/frame/hub/DissolveSphere.h"
#include "braingames/frame/hub/GameSelectionCanvas.h"
#include "braingames/frame/hub/VarnesseHandler.h"
#include "braingames/frame/launcher/UiBalls.h"
#include "braingames/frame/launcher/UiDisabler.h"
#include "braingames/frame/numbers/CirC_GamePlayManager.h"
#include "braingames/frame/results/Bezier.h"
#include "braingames/frame/results/ScoreSystem.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/memory/MJ_GamePlayManager.h"
#include "braingames/memory/MP_GamePlayManager.h"
#include "braingames/testing/ScoreLayerFixture.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headset/InputScript.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/RectTransform.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"
#include "scenes/BrainGameTemplates.h"

namespace tessel::scenes {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;
using platform::Entity;

// Stands in for the user's home, so a test can tell by the active scene's name that the experience
// was left.
constexpr const char* kTestHome = "BrainGamesTestHome";

// The brain-games scene entered from a home scene, driven through the controller's pointer.
class BrainGamesSceneTest : public testing::ScoreLayerFixture {
protected:
    void SetUp() override {
        ScoreLayerFixture::SetUp();
        platform::SceneRegistry::Register(kBrainGamesSceneName, kBrainGamesSceneIndex, BuildBrainGamesScene);
        platform::SceneRegistry::Register(kTestHome, 901, [] { Entity::Create("HomeMarker"); });
        RegisterBrainGameTemplates();
        // Names the scene that leaving leads to; the leave tests wait for it.
        TesselThirdPartyExperienceController::HomeEnvironmentSceneName = std::string(kTestHome);
        platform::SceneManager::Current().LoadScene(kBrainGamesSceneName);
        // Raw pointers into the loaded scene: the tests that leave do not use them again once the
        // home scene is in.
        hub = VarnesseHandler::Instance();
        selection = hub->gameSelection->entity()->GetComponent<GameSelectionCanvas>();
        // 2 s of waiting, 2 s of dissolving and a margin of 0.1 s, after which the sphere is fully
        // open.
        StepSeconds(DissolveSphere::kOpenDelaySeconds + DissolveSphere::kFadeSeconds + 0.1);
    }

    // Turns seconds into whole frames at 72 per second, rounded to the nearest: 0.1 s is 7.2 and
    // becomes 7 frames, 0.3 s is 21.6 and becomes 22.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 72.0 + 0.5)); }

    // An empty result from the aim command means success. The fatal assertion ends just this
    // helper, so after a name that was not found the test goes on, already marked as failed.
    void AimAt(const std::string& name) {
        ASSERT_EQ(platform::InputScript::Run(*device, "aim", {"right", name}), std::nullopt) << name;
        Step(2);
    }
    void AimAtPoint(const glm::vec3& point) {
        platform::HeadsetRuntime::Current().Aim(ControllerKind::RightTouch, point);
        // Two frames let the pointer move and the hover register before anything is pressed.
        Step(2);
    }
    // Presses on whatever the pointer hits now, so aim first; ClickOn does both and takes four
    // frames.
    void Click() {
        platform::HeadsetRuntime::Current().Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger,
                                                  1);
        Step(2);
    }
    void ClickOn(const std::string& name) {
        AimAt(name);
        Click();
    }
    // One flag per list, in container order, which is the order of GameList.
    std::vector<bool> ShownLists() const {
        std::vector<bool> shown;
        for (const auto& list : selection->gameContainers) {
            shown.push_back(list->ActiveSelf());
        }
        return shown;
    }
    int ShownEnvironments() const {
        int shown = 0;
        for (const auto& environment : hub->tovanicEnvironments) {
            shown += environment->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    // 0 is closed, hiding the scene, and 1 fully dissolved.
    float SphereAmount() const { return hub->sphereDissolve->DissolveAmount(); }
    // A made game is recognised by its UIManager and by the title with " (Clone)" behind it, so
    // other entities that merely share the title are not counted.
    size_t Copies(const std::string& title) const {
        size_t copies = 0;
        for (auto* menu : platform::FindAll<UIManager>(true)) {
            copies += menu->entity()->Name() == title + " (Clone)" ? 1 : 0;
        }
        return copies;
    }
    // Picks the Logic category and begins CircleCount by its tile.
    glm::vec3 BeginCircleCount() {
        ClickOn("Logic");
        // The selection canvas starts without taking rays, so the tile is clicked after the swap
        // has finished.
        StepSeconds(VarnesseHandler::kCanvasFadeSeconds);
        // Read before the click, because a test aims at this point again when the canvas has gone.
        glm::vec3 tile = platform::FindEntity("CircleCountTile")->Position();
        // Returns right after the click, with the sphere still closing and no game made yet.
        ClickOn("CircleCountTile");
        return tile;
    }

    VarnesseHandler* hub = nullptr;
    GameSelectionCanvas* selection = nullptr;
};

TEST_F(BrainGamesSceneTest, TheMemoryButtonShowsListTwoOnlyInItsColourUnderItsName) {
    EXPECT_FLOAT_EQ(SphereAmount(), 1.0f) << "the hub shows 2 s after the scene opened, over 2 s";
    EXPECT_EQ(ShownLists(), std::vector<bool>(6, false));
    ClickOn("Memory");
    StepSeconds(VarnesseHandler::kCanvasFadeSeconds);

    // Memory is the third GameList value, so the flag at index 2 is the one set.
    EXPECT_EQ(ShownLists(), (std::vector<bool>{false, false, true, false, false, false}));
    // Read from the button rather than written out, so the test follows the category table. Both
    // sides are compared as 8-bit colours, which absorbs small float differences.
    const platform::Color memory =
        platform::FindEntity("Memory")->GetComponent<varnesse::dlc::CategoryButtonHandler>()->associatedColor;
    EXPECT_EQ(selection->_rectangle->BuiltFillColor().ToColor32(), memory.ToColor32());
    EXPECT_EQ(selection->titleName->GetText(), "Memory");
    EXPECT_FLOAT_EQ(hub->categorySelection->Alpha(), 0.0f);
    // Alpha alone would leave an invisible canvas that still catches the pointer, so the other two
    // switches are checked as well.
    EXPECT_FALSE(hub->categorySelection->Interactable());
    EXPECT_FALSE(hub->categorySelection->BlocksRaycasts());
    EXPECT_FLOAT_EQ(hub->gameSelection->Alpha(), 1.0f);
    EXPECT_TRUE(hub->gameSelection->BlocksRaycasts());

    // Going back has to hide the Memory list too, otherwise it would still stand there under the
    // next category's.
    ClickOn("Back");
    StepSeconds(VarnesseHandler::kCanvasFadeSeconds);
    EXPECT_EQ(ShownLists(), std::vector<bool>(6, false));
    EXPECT_FLOAT_EQ(hub->categorySelection->Alpha(), 1.0f);
}

TEST_F(BrainGamesSceneTest, ATileGrowsToOnePointThreeTimesItsScaleInAFifthOfASecondAndBack) {
    ClickOn("Logic");
    StepSeconds(VarnesseHandler::kCanvasFadeSeconds);
    Entity* tile = platform::FindEntity("CoinSolvingTile");
    // Later scales are compared with the tile's own, not with 1, so the test holds whatever scale
    // the builder gave it.
    const glm::vec3 own = tile->LocalScale();
    AimAt("CoinSolvingTile");
    // Two frames of aiming and 7 of waiting make about 0.125 s, inside the 0.2 s growth; the 11
    // frames of the next wait bring it to about 0.28 s, past the end.
    StepSeconds(0.1);
    EXPECT_GT(tile->LocalScale().x, own.x);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(tile->LocalScale().x, own.x * 1.3f);
    EXPECT_FLOAT_EQ(tile->LocalScale().y, own.y * 1.3f);

    // The canvas reaches 1.125 m to either side and from 0.75 m to 2.15 m in height, so this point
    // misses it.
    AimAtPoint({3.0f, 3.0f, 2.0f});  // off the canvas
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(tile->LocalScale().x, own.x);
}

TEST_F(BrainGamesSceneTest, BeginningAGameMakesItOnlyBehindTheClosedSphereWithOneEnvironmentAndNoSky) {
    // Checked first, so that the null sky later in the test proves a change.
    ASSERT_NE(platform::RenderSettings::Current().skybox, nullptr);
    const glm::vec3 tile = BeginCircleCount();
    EXPECT_EQ(Copies("CircleCount"), 0u);
    // Set by the click, well before the game itself exists.
    EXPECT_TRUE(Main::Instance()->Web->gameSelected);

    // The canvases are gone at once: pointing at the tile again during the close does nothing.
    AimAtPoint(tile);
    Click();
    // Counted from the press on the tile this reaches 136 frames, about 1.89 s: the close takes 2
    // s, so no game may exist yet. The 22 frames of the next wait bring it to about 2.19 s.
    StepSeconds(1.8);
    EXPECT_EQ(Copies("CircleCount"), 0u);
    EXPECT_GT(SphereAmount(), 0.0f);
    StepSeconds(0.3);
    EXPECT_EQ(Copies("CircleCount"), 1u);
    ASSERT_TRUE(hub->currentGame);
    EXPECT_EQ(hub->currentGame->Position(), glm::vec3(0.0f, 1.45f, 1.8f)) << "where the template stands";
    // Game, environment and sky are exchanged while the sphere hides the view.
    EXPECT_EQ(ShownEnvironments(), 1);
    EXPECT_FALSE(hub->brainEnvironment->ActiveSelf());
    EXPECT_EQ(platform::RenderSettings::Current().skybox, nullptr);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(hub->musicSource->volume, 0.0f) << "the hub's music fades out over 3 s";
    // Close and open together take 4 s; this ends about 4.2 s after the press.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(SphereAmount(), 1.0f);
    // Still one: the second press during the close did not queue another copy.
    EXPECT_EQ(Copies("CircleCount"), 1u);
}

TEST_F(BrainGamesSceneTest, RestartingFromThePausePanelKeepsTheEnvironmentAndRunsOnAtOnce) {
    BeginCircleCount();
    // Close and open take 2 s each, so by now the game stands and the sphere is open.
    StepSeconds(4.5);
    // A Ref turns false when its entity is destroyed, which lets the test see the old copy go; a
    // raw pointer could not tell.
    platform::Ref<Entity> first = hub->currentGame;
    ASSERT_TRUE(first);
    // Remembered as a pattern: it does not matter which environment was chosen, just that the
    // restart keeps it.
    std::vector<bool> environments;
    for (const auto& environment : hub->tovanicEnvironments) {
        environments.push_back(environment->ActiveSelf());
    }

    platform::Time::SetTimeScale(0.0);  // what the pause panel leaves
    first->GetComponent<Delete>()->ReloadGame();
    EXPECT_DOUBLE_EQ(platform::Time::TimeScale(), 1.0);
    // The removal waits for the end of the frame, so the copies can be counted after one step and
    // not before.
    Step();
    EXPECT_FALSE(first) << "the old copy went at the end of the frame";
    ASSERT_TRUE(hub->currentGame);
    EXPECT_EQ(Copies("CircleCount"), 1u);
    EXPECT_FLOAT_EQ(SphereAmount(), 1.0f) << "no sphere transition";
    for (size_t i = 0; i < environments.size(); ++i) {
        EXPECT_EQ(hub->tovanicEnvironments[i]->ActiveSelf(), environments[i]);
    }
}

TEST_F(BrainGamesSceneTest, BackToTheHubRemovesTheGameAndBringsBackTheBrainEnvironmentAndSky) {
    BeginCircleCount();
    StepSeconds(4.5);
    // A static flag outlives the game that set it; the way back must clear it, or the next game
    // would begin with it set.
    UIManager::nonTimerGameOver = true;
    hub->currentGame->GetComponent<Delete>()->delete_();
    // Both resets happen inside the call, before another frame has run.
    EXPECT_FALSE(Main::Instance()->Web->gameSelected);
    EXPECT_FALSE(*UIManager::nonTimerGameOver);
    StepSeconds(DissolveSphere::kFadeSeconds + VarnesseHandler::kCanvasFadeSeconds + 0.1);
    EXPECT_EQ(Copies("CircleCount"), 0u);
    EXPECT_EQ(ShownEnvironments(), 0);
    EXPECT_TRUE(hub->brainEnvironment->ActiveSelf());
    EXPECT_EQ(platform::RenderSettings::Current().skybox, hub->skyboxMaterial);
    EXPECT_FLOAT_EQ(hub->categorySelection->Alpha(), 1.0f);
    // The music takes longer to return than the canvas, so its volume is checked a second later.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(hub->musicSource->volume, VarnesseHandler::kHubMusicVolume);
}

TEST_F(BrainGamesSceneTest, LeavingFromThePausePanelRunsOnAndReachesTheHostOnlyAfterTheClose) {
    BeginCircleCount();
    StepSeconds(4.5);
    // Set by hand, since the fixture loads the scene directly and no host opened it.
    TesselThirdPartyExperienceController::ExperienceActive = true;
    platform::Time::SetTimeScale(0.0);

    hub->ReturnToTessel();
    EXPECT_DOUBLE_EQ(platform::Time::TimeScale(), 1.0);
    // 137 frames, about 1.90 s, end just inside the 2 s close; the 14 that follow pass it at about
    // 2.10 s.
    StepSeconds(1.9);
    EXPECT_TRUE(*TesselThirdPartyExperienceController::ExperienceActive) << "the sphere is still closing";
    StepSeconds(0.2);
    EXPECT_FALSE(*TesselThirdPartyExperienceController::ExperienceActive);
    StepSeconds(3.0);
    EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), kTestHome);
}

TEST_F(BrainGamesSceneTest, TheEndPanelsLeaveButtonFromThePauseEndsTheExperienceAtOnce) {
    BeginCircleCount();
    StepSeconds(4.5);
    TesselThirdPartyExperienceController::ExperienceActive = true;
    platform::Time::SetTimeScale(0.0);
    // Unlike the hub's own ReturnToTessel, this one drops the flag within the call and waits for
    // no sphere.
    hub->currentGame->GetComponent<Delete>()->ReturnToTessel();
    EXPECT_DOUBLE_EQ(platform::Time::TimeScale(), 1.0);
    EXPECT_FALSE(*TesselThirdPartyExperienceController::ExperienceActive);
    StepSeconds(3.0);
    EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), kTestHome);
}

// The category balls beside the hub: a ball's canvas shows its logos, a logo makes the game where the
// hub makes its games and closes the canvas, and the game's own mode buttons start it, also once a
// second logo has replaced the first game.
TEST_F(BrainGamesSceneTest, ALauncherMadeGameStartsFromItsModeClickAndTheNextLogoReplacesIt) {
    // The logo is what the pointer clicks; the title is the name the made game carries before "
    // (Clone)".
    struct Pick {
        const char* logo;
        const char* title;
    };
    for (const Pick& pick :
         {Pick{"MatchingPairsLogo", "MatchingPairs"}, Pick{"MahjongMatchLogo", "MahjongMatch"}}) {
        SCOPED_TRACE(pick.title);
        ClickOn("MemoryBall");
        // The balls have their own numbering: Memory is 3 here but 2 among the hub's lists.
        EXPECT_EQ(*UiDisabler::index, 3);
        StepSeconds(UiBalls::kOpenSeconds + 0.1);
        ASSERT_EQ(*UiDisabler::GameState, UiDisabler::kOpened);
        Entity* canvas = platform::FindEntity("MemoryCanvas");
        ASSERT_NE(canvas, nullptr);
        Entity* firstPage = canvas->FindChild("Logos1");
        Entity* pager = canvas->FindChild("Pager");
        EXPECT_TRUE(firstPage->ActiveSelf()) << "opening shows the first page of logos";
        EXPECT_TRUE(pager->ActiveSelf());

        ClickOn(pick.logo);
        // Counting both titles together shows, in the second round, that the first game left as
        // soon as the next was made.
        EXPECT_EQ(Copies("MatchingPairs") + Copies("MahjongMatch"), 1u) << "one launcher game stands";
        ASSERT_EQ(Copies(pick.title), 1u);
        EXPECT_FALSE(firstPage->ActiveSelf()) << "the pages go with the closing canvas";
        EXPECT_FALSE(pager->ActiveSelf());
        StepSeconds(UiBalls::kCloseSeconds + 0.1);
        EXPECT_EQ(*UiDisabler::GameState, UiDisabler::kClosed);
        EXPECT_FALSE(canvas->ActiveSelf());

        // Paths start at the game's root, because a name such as Play occurs in the menus of both
        // games.
        const std::string game = std::string(pick.title) + " (Clone)";
        ClickOn(game + "/Menu/MainMenuPanel/Play");
        ClickOn(game + "/Menu/GameModePanel/Beginner");
        StepSeconds(UIManager::kStartDelaySeconds + 0.3);
    }
    // After both rounds just the second game's manager may be left.
    auto* mahjong = platform::FindFirst<MJ_GamePlayManager>();
    ASSERT_NE(mahjong, nullptr);
    EXPECT_TRUE(mahjong->Enabled()) << "the mode click started the second game";
    EXPECT_EQ(mahjong->gameMode, 1);
    EXPECT_EQ(platform::FindFirst<MP_GamePlayManager>(), nullptr);
}

// A rectangle of a picture, in pixels from its bottom left.
struct PixelBox {
    glm::vec2 min{0};
    glm::vec2 max{0};
    float Width() const { return max.x - min.x; }
};

// Projects two opposite corners and sorts them by axis, so it does not matter which comes first.
// The box fits rectangles that face the camera upright; a tilted one would be covered only
// roughly.
PixelBox Seen(const std::array<glm::vec3, 2>& worldCorners) {
    const platform::Camera* camera = platform::Camera::Main();
    const glm::vec3 a = camera->WorldToScreenPoint(worldCorners[0]);
    const glm::vec3 b = camera->WorldToScreenPoint(worldCorners[1]);
    return {glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
}

// Where a flat text's line lies in the picture, by the font's advances.
PixelBox TextBox(const platform::TextMesh& text) {
    auto font = platform::Font::ForFace(platform::FontFace::Regular);
    const float size = text.LineHeight();
    float width = 0;
    // Adds one advance per byte, which suits the plain ASCII figures checked here.
    for (char c : text.Text()) {
        width += font->Advance(static_cast<char32_t>(c), size);
    }
    // The text is taken as centred on its origin: half the width to each side, half a line up and
    // down.
    const Entity& object = *text.entity();
    return Seen(
        {object.TransformPoint({-width / 2, -size / 2, 0}), object.TransformPoint({width / 2, size / 2, 0})});
}

PixelBox ElementBox(const Entity& element) {
    // Corners 0 and 2 lie diagonally across from each other, which is what Seen needs.
    const auto corners = element.GetComponent<platform::ui::RectTransform>()->WorldCorners();
    return Seen({corners[0], corners[2]});
}

// Both edges count, so a box with equal top and bottom still covers one row of pixels. The box is
// not clipped to the picture.
int CountPixels(const platform::Texture& shot, const PixelBox& box,
                const std::function<bool(platform::Color32)>& wanted) {
    int count = 0;
    for (int y = static_cast<int>(box.min.y); y <= static_cast<int>(box.max.y); ++y) {
        for (int x = static_cast<int>(box.min.x); x <= static_cast<int>(box.max.x); ++x) {
            count += wanted(shot.GetPixel32(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool White(platform::Color32 p) {
    // Stays below 255 to let in letter edges that blend a little with the background.
    return p.r > 225 && p.g > 225 && p.b > 225;
}

// The curve's fill is the kit's warm yellow.
bool CurveFill(platform::Color32 p) {
    // Much red and green with little blue; the blue limit keeps white text out of the count.
    return p.r > 220 && p.g > 180 && p.g < 240 && p.b < 130;
}

// Keeps the picture taken at the end beside the live components, so a test can compare what the
// texts hold with what is drawn.
class BrainGameResultsTest : public BrainGamesSceneTest {
protected:
    // Plays CircleCount from its tile to the end of its 60 s, with the counters the play left.
    void PlayToTheEnd(bool loggedIn, int32_t score, int32_t clicks, int32_t right) {
        BeginCircleCount();
        StepSeconds(4.5);
        // Set before the play begins, so its end finds the login state the test asked for.
        Main::Instance()->Web->login = loggedIn;
        ClickOn("Play");
        ClickOn("Beginner");
        // One second beyond the start delay: the game is already running when the counters are
        // written, so its start cannot overwrite them.
        StepSeconds(UIManager::kStartDelaySeconds + 1.0);
        game = hub->currentGame.Get();
        ASSERT_NE(game, nullptr);
        auto* manager = game->GetComponent<CirC_GamePlayManager>();
        manager->score = score;
        manager->totalNumberClicked = clicks;
        manager->correct = right;
        // The play has already run for about a second, so another 60 s pass its end by that much
        // and the results have time to appear.
        StepSeconds(60.0);
        shot = platform::ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(shot);
        scores = game->GetComponent<ScoreSystem>();
    }

    // The four result figures, as they read, and whether each shows in the picture.
    void ExpectFigures(const std::vector<std::string>& expected) {
        // The expected strings must come in this order and number four, as the loop indexes them
        // by the texts.
        const std::vector<platform::TextMesh*> texts = {scores->accuracyText.Get(), scores->correctText.Get(),
                                                        scores->reactionText.Get(),
                                                        scores->bestScoreText.Get()};
        for (size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(expected[i]);
            EXPECT_EQ(texts[i]->Text(), expected[i]);
            const PixelBox box = TextBox(*texts[i]);
            EXPECT_GT(box.max.y - box.min.y, 24.0f) << "large enough to read from the seat";
            // A text can hold the right string and still be hidden or covered, so white pixels
            // must show in its box too.
            EXPECT_GT(CountPixels(*shot, box, White), 30);
        }
    }

    Entity* game = nullptr;
    ScoreSystem* scores = nullptr;
    std::shared_ptr<platform::Texture> shot;
};

TEST_F(BrainGameResultsTest, AnEndedPlayShowsItsFiguresAndAHalfFullCurveAboveTheEndButtons) {
    PlayToTheEnd(true, 1250, 7, 5);
    EXPECT_TRUE(game->FindChild("Menu/playAgainPanel")->ActiveSelf());
    // 5 of 7 is 71.4 percent, shown as 71%; 60 s over 7 clicks is 8.571 s, shown as 8.57s.
    ExpectFigures({"71%", "5/7", "8.57s", "1250"});
    // The first play beats the user's best of 0: the new-best sparks burst over the game.
    platform::Entity* sparks = game->FindChild("NewBestEffect (Clone)");
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->GetComponent<platform::ParticleSystem>()->IsPlaying());

    const PixelBox track = ElementBox(*game->FindChild("Menu/Results/CurveTrack"));
    const PixelBox buttons = ElementBox(*game->FindChild("Menu/playAgainPanel/Again"));
    // Pixel rows count upwards, so a larger y is higher in the picture.
    EXPECT_GT(track.min.y, buttons.max.y) << "above Again, Hub and Leave";
    const int middle = static_cast<int>((track.min.y + track.max.y) / 2);
    // The box is a single row through the middle of the track, so the number of filled pixels
    // equals the filled width.
    const int filled = CountPixels(*shot, {{track.min.x, middle}, {track.max.x, middle}}, CurveFill);
    EXPECT_NEAR(filled, track.Width() / 2, 2.0) << "1250 of 2500";

    auto* marker = scores->bezier->entity();
    EXPECT_EQ(scores->bezier->scoreText->Text(), "1250");
    EXPECT_GT(CountPixels(*shot, TextBox(*scores->bezier->scoreText), White), 30)
        << "the score over the marker";
    // A loose bound: the marker has to have left the start, without fixing its exact place.
    EXPECT_GT(ElementBox(*marker).min.x, track.min.x + track.Width() / 4)
        << "the marker went along the curve";
}

TEST_F(BrainGameResultsTest, APlayWithoutClicksReadsNoneRightInTheWholeMinute) {
    PlayToTheEnd(true, 0, 0, 0);
    // With no clicks there is nothing to divide by: accuracy reads 0% and the reaction time is the
    // whole 60 s, not an infinite or undefined number.
    ExpectFigures({"0%", "0/0", "60s", "0"});
}

TEST_F(BrainGameResultsTest, ALoggedOutPlayShowsNoResultsAndLeavesTheEndPanelsAlone) {
    PlayToTheEnd(false, 1250, 7, 5);
    EXPECT_FALSE(game->FindChild("Menu/playAgainPanel")->ActiveSelf());
    EXPECT_FALSE(game->FindChild("Menu/guestPanel")->ActiveSelf());
    EXPECT_EQ(scores->accuracyText->Text(), "");
    // Searches the whole menu area, so a figure drawn in an unexpected place would be found as
    // well.
    EXPECT_EQ(CountPixels(*shot, ElementBox(*game->FindChild("Menu")), White), 0)
        << "no words on the panel at all";
}

}  // namespace
}  // namespace tessel::scenes
