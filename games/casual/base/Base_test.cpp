/*
 * Exercises the casual games' shared parts on a simulated device that moves only when a test steps
 * it. The fixture gives each test its own device, current for as long as the test runs, and
 * helpers that build a board, a brick or a restart button in code. The scenes and templates are
 * registered once for the whole suite, and tests that need one load it by name. A test then calls
 * a component directly or presses a key, steps the frames the reaction needs, and checks the
 * components, the progress and the settings store.
 */
#include <gtest/gtest.h>

#include "braingames/frame/hub/ReloadHandler.h"
#include "games/casual/base/BaseGameController.h"
#include "games/casual/base/NumberedBrick.h"
#include "games/casual/base/PlaySfx.h"
#include "games/casual/base/PointerInputController.h"
#include "games/casual/base/RestartButton.h"
#include "games/casual/base/ScoreCounter.h"
#include "games/casual/base/StandaloneInputController.h"
#include "games/casual/base/TopScoreCounter.h"
#include "games/casual/progress/UserProgress.h"
#include "games/casual/themes/ThemeController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

// Frame counts below turn into seconds by dividing by 72: 18 frames last 0.25 s, the length of a
// brick's landing or merge.
constexpr double kFrame = 1.0 / 72;
constexpr const char* kOwnScene = "CasualBaseTestGame";
constexpr const char* kHostScene = "CasualBaseTestCollection";
constexpr const char* kHostedGame = "CasualBaseTestHostedGame";
// The same key selects the current game in UserProgress and names its saved entry in the settings
// store.
constexpr const char* kGameKey = "Bricks";

// The Button goes on beside the RestartButton because the restart tests fire its onClick. A null
// parent puts the button at the top of the scene, while the hosted game passes its own root.
Entity* BuildRestartButton(Entity* parent) {
    Entity* button = Entity::Create("Restart", parent);
    button->AddComponent<platform::ui::Button>();
    button->AddComponent<RestartButton>();
    return button;
}

class CasualBaseTest : public ::testing::Test {
protected:
    // Registers two ways to run a game: as a scene of its own, and as a template that a
    // ReloadHandler brings up inside a host scene. The restart tests compare what is torn down in
    // each.
    static void SetUpTestSuite() {
        platform::SceneRegistry::Register(kOwnScene, 9101, [] { BuildRestartButton(nullptr); });
        platform::TemplateRegistry::Register(kHostedGame, [] {
            Entity* game = Entity::Create("HostedGame");
            BuildRestartButton(game);
            return game;
        });
        platform::SceneRegistry::Register(kHostScene, 9102, [] {
            // Stands for everything in the host scene outside the game, so its survival shows that
            // the scene itself was not reloaded.
            Entity::Create("Hub");
            auto* host = Entity::Create("Reload")->AddComponent<ReloadHandler>();
            host->_ExperienceToReload = kHostedGame;
        });
        // A coin roll that pays needs this template. A bare entity is enough, since the tests look
        // only at its name, parent, position and lifetime, and one already registered is left
        // alone.
        if (!platform::TemplateRegistry::Has(BaseGameController::kCoinEffect)) {
            platform::TemplateRegistry::Register(BaseGameController::kCoinEffect, [] {
                return Entity::Create(BaseGameController::kCoinEffect);
            });
        }
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            device.Step(kFrame);
        }
    }
    // Two frames are stepped so that the scene's objects exist before a test searches for them.
    void OpenScene(const char* name) {
        platform::SceneManager::Current().LoadScene(name);
        Steps(2);
    }

    // A board of `columns` by `rows` cells of 100 units.
    struct Board : BaseGameController {};
    // Sizes the field so that a cell is 100 units square: 3 by 2 gives 300 by 200. CreateField is
    // not called, so the board's brick table stays empty and BrickAt and SetBrickAt must not be
    // used on it.
    Board* BuildBoard(int columns, int rows) {
        Entity* canvas = Entity::Create("Canvas");
        Entity* fieldObject = Entity::Create("Field", canvas);
        auto* field = fieldObject->AddComponent<platform::ui::RectTransform>();
        field->SetSizeDelta({100.0f * static_cast<float>(columns), 100.0f * static_cast<float>(rows)});
        auto* board = Entity::Create("Board")->AddComponent<Board>();
        board->bricksCount = {columns, rows};
        board->fieldTransform = field;
        return board;
    }
    NumberedBrick* BuildBrick(bool labelled) {
        Entity* object = Entity::Create("Brick");
        // Kept inactive until the sprite and label are assigned, so that the brick comes alive
        // complete. Its Awake looks up the RectTransform, which therefore has to be there by
        // activation.
        object->SetActive(false);
        object->AddComponent<platform::ui::RectTransform>();
        auto* brick = object->AddComponent<NumberedBrick>();
        brick->sprite = object->AddComponent<platform::ui::Image>();
        if (labelled) {
            brick->label = Entity::Create("Label", object)->AddComponent<platform::ui::Text>();
        }
        object->SetActive(true);
        return brick;
    }

    // The scope holds the device's address, so the device is declared first: members are destroyed
    // in reverse order and the scope ends while the device still exists.
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(CasualBaseTest, NeighboursOfACornerAnEdgeAndAnInnerCellComeUpDownLeftRight) {
    Board* board = BuildBoard(3, 3);
    using Cells = std::vector<glm::ivec2>;
    // Up is y + 1. The corner (0, 0) has only up (0, 1) and right (1, 0), and the inner cell (1,
    // 1) has all four. The vectors are compared element by element, so a changed order fails as
    // surely as a missing cell.
    const std::vector<std::pair<glm::ivec2, Cells>> cases = {
        {{0, 0}, {{0, 1}, {1, 0}}},
        {{2, 2}, {{2, 1}, {1, 2}}},
        {{0, 1}, {{0, 2}, {0, 0}, {1, 1}}},
        {{1, 0}, {{1, 1}, {0, 0}, {2, 0}}},
        {{1, 1}, {{1, 2}, {1, 0}, {0, 1}, {2, 1}}},
    };
    for (const auto& [cell, expected] : cases) {
        SCOPED_TRACE(::testing::Message() << cell.x << "," << cell.y);
        EXPECT_EQ(board->GetAdjacentCoords(cell), expected);
    }
}

TEST_F(CasualBaseTest, ABrickIsPlacedFromTheBoardsBottomLeftCornerByCellAndPivot) {
    Board* board = BuildBoard(3, 2);
    EXPECT_EQ(board->GetBrickPosition({0, 0}), glm::vec2(50, 50));
    // Cell plus pivot, times the cell size: (2 + 0.5) * 100 = 250 and (1 + 0.5) * 100 = 150. With
    // the pivot at (0, 1) below, cell (1, 1) gives (1 + 0) * 100 and (1 + 1) * 100.
    EXPECT_EQ(board->GetBrickPosition({2, 1}), glm::vec2(250, 150));
    board->brickPivot = {0, 1};
    EXPECT_EQ(board->GetBrickPosition({1, 1}), glm::vec2(100, 200));

    board->brickPivot = {0.5f, 0.5f};
    NumberedBrick* brick = BuildBrick(true);
    // A world position away from the origin, which would show up in the anchored position if
    // placing the brick kept any of it.
    brick->entity()->SetPosition({5, 5, 5});
    board->PlaceBrick(*brick, {1, 0});
    auto* rect = brick->Rect();
    EXPECT_EQ(brick->entity()->Parent(), board->fieldTransform->entity());
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(0, 0));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(150, 50));
}

TEST_F(CasualBaseTest, LabelledBricksHoldToTheListEndsAndBricksWithoutALabelWrapAround) {
    ThemePreset theme;
    theme.labelColors = {platform::Color::Black(), platform::Color::White()};
    theme.spriteColors = {platform::Color::Red(), platform::Color::Green(), platform::Color::Blue()};
    theme.spriteNoLabelColors = {platform::Color::Cyan(), platform::Color::Magenta(),
                                 platform::Color::Yellow()};
    // Without its own list, an unlabelled brick falls back to the sprite colours and clamps: index
    // 7 takes the last, blue.
    ThemePreset noSpecialColors = theme;
    noSpecialColors.spriteNoLabelColors.clear();

    struct Case {
        bool labelled;
        const ThemePreset* theme;
        int32_t index;
        platform::Color sprite;
    };
    // With three colours, index 7 clamps to 2 (blue) on a labelled brick but wraps to 7 % 3 = 1
    // (magenta) on an unlabelled one. Index -1 clamps to 0 (red).
    const std::vector<Case> cases = {
        {true, &theme, 7, platform::Color::Blue()},
        {true, &theme, -1, platform::Color::Red()},
        {false, &theme, 7, platform::Color::Magenta()},
        {false, &theme, 2, platform::Color::Yellow()},
        {false, &noSpecialColors, 7, platform::Color::Blue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.labelled << " " << c.index);
        NumberedBrick* brick = BuildBrick(c.labelled);
        brick->SetColorIndex(c.index);
        // SetColorIndex may already have painted from the current theme, so the test's own theme
        // is applied after it.
        brick->UpdateColors(*c.theme);
        EXPECT_EQ(brick->sprite->GetColor(), c.sprite);
        if (c.labelled) {
            // Two label colours clamp index 7 to 1 (white) and -1 to 0 (black).
            EXPECT_EQ(brick->label->GetColor(),
                      c.index > 0 ? platform::Color::White() : platform::Color::Black());
        }
    }
}

TEST_F(CasualBaseTest, BricksWriteTheirNumberAndFollowThemeChangesUntilDestroyed) {
    NumberedBrick* brick = BuildBrick(true);
    brick->SetNumber(128);
    EXPECT_EQ(brick->label->GetText(), "128");
    brick->SetColorIndex(1);
    // The brick begins to follow the theme in Start, so a frame has to pass before the theme is
    // changed.
    Steps(1);
    ThemeController& themes = ThemeController::Instance();
    // Relies on the theme list having at least two themes, and on the second having at least two
    // sprite colours, because the brick's index is 1.
    const ThemePresetPtr second = themes.GetThemes()[1];
    themes.SetCurrentTheme(second);
    EXPECT_EQ(brick->sprite->GetColor(), second->spriteColors[1]);
    platform::Destroy(brick->entity());
    Steps(1);
    themes.SetCurrentTheme(themes.GetThemes()[0]);
    // No listener may be left once the brick is gone; a leftover one would call into a destroyed
    // brick.
    EXPECT_EQ(themes.ThemeChanged.Count(), 0u);
}

TEST_F(CasualBaseTest, AMoveStartsWithTheFirstFramesDeltaAndEndsExactlyOnTheTarget) {
    NumberedBrick* brick = BuildBrick(true);
    brick->moveDuration = 0.1f;
    Steps(1);
    int completed = 0;
    brick->DoLocalMove({72, 0}, [&] { ++completed; });
    // The move takes its first stride inside the call: 72 * (1/72) / 0.1 = 10 units.
    EXPECT_NEAR(brick->Rect()->AnchoredPosition().x, 72 * (kFrame / 0.1), 1e-3);
    // Six deltas have now been counted, 6/72 = 0.083 s, still short of 0.1 s. The eighth, at 0.111
    // s, passes the duration and sets the target itself, which is why the position can then be
    // compared exactly.
    Steps(5);
    EXPECT_LT(brick->Rect()->AnchoredPosition().x, 72.0f);
    EXPECT_EQ(completed, 0);
    Steps(3);
    EXPECT_EQ(brick->Rect()->AnchoredPosition(), glm::vec2(72, 0));
    EXPECT_EQ(completed, 1);

    // An empty path completes within the call, with no frame stepped.
    brick->DoLocalPath({}, [&] { ++completed; });
    EXPECT_EQ(completed, 2);
    brick->DoLocalPath({{0, 10}, {30, 10}}, [&] { ++completed; });
    // A leg needs at most eight frames, so both fit into 20, and the completion runs once for the
    // path rather than once per leg.
    Steps(20);
    EXPECT_EQ(brick->Rect()->AnchoredPosition(), glm::vec2(30, 10));
    EXPECT_EQ(completed, 3);
}

TEST_F(CasualBaseTest, LandingAndMergingCompleteAQuarterSecondLater) {
    NumberedBrick* brick = BuildBrick(true);
    Steps(1);
    int landed = 0;
    int merged = 0;
    brick->DoLandingAnimation([&] { ++landed; });
    brick->DoMergingAnimation([&] { ++merged; });
    // The counts step around frame 18, which falls right on 0.25 s where rounding would decide: 17
    // frames are clearly before it and 19, at 0.264 s, clearly after.
    Steps(17);  // 0.236 s
    EXPECT_EQ(landed + merged, 0);
    Steps(2);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(merged, 1);
}

TEST_F(CasualBaseTest, CoinProbabilityZeroNeverPaysAndOneAlwaysPaysWithItsEffect) {
    platform::Random::InitState(7);
    Board* board = BuildBoard(2, 2);
    UserProgress& progress = UserProgress::Current();
    board->coinProbability = 0.0f;
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(board->RollCoin({0, 0, 0}));
    }
    EXPECT_EQ(progress.Coins(), 0);
    board->coinProbability = 1.0f;
    // No frame passes during the rolls, so the effect's 1.5 s are counted from here: it is still
    // there after 100 frames and gone after 110, at 1.53 s.
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(board->RollCoin({1, 2, 3}));
    }
    EXPECT_EQ(progress.Coins(), 200);
    Entity* effect = platform::FindEntity(std::string(BaseGameController::kCoinEffect) + " (Clone)");
    ASSERT_NE(effect, nullptr);
    // The effect is a sibling of the field under the canvas, not a child of the field.
    EXPECT_EQ(effect->Parent(), board->fieldTransform->entity()->Parent());
    EXPECT_EQ(effect->Position(), glm::vec3(1, 2, 3));
    platform::Ref<Entity> kept(effect);
    Steps(100);  // 1.39 s
    EXPECT_TRUE(kept);
    Steps(10);
    EXPECT_FALSE(kept);
}

TEST_F(CasualBaseTest, AClickAfterADragThatMovedRaisesNothingMore) {
    auto* input = Entity::Create("Swipes")->AddComponent<PointerInputController>();
    std::string raised;
    InputController::Left->Add([&] { raised += "L"; });
    InputController::Right->Add([&] { raised += "R"; });
    InputController::Down->Add([&] { raised += "D"; });
    auto at = [](float x) {
        platform::events::PointerEventData data;
        data.position = {x, 0};
        return data;
    };
    struct Case {
        std::vector<float> drags;
        float release;
        std::string expected;
    };
    // A release 20 units away still counts as a tap and gives Down, while 21 is a swipe. A drag to
    // 80 gives its command at once, so letting go at 30 afterwards adds nothing, and dragging on
    // from -80 to -170 gives a second Left.
    const std::vector<Case> cases = {
        {{}, 0, "D"},
        {{}, 20, "D"},
        {{}, 21, "R"},
        {{}, -21, "L"},
        {{79}, 79, "R"},
        {{80}, 80, "R"},
        {{-80, -170}, -170, "LL"},
        {{80, 100}, 30, "R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected + " " + std::to_string(c.release));
        raised.clear();
        auto down = at(0);
        input->OnPointerDown(down);
        for (float x : c.drags) {
            auto drag = at(x);
            input->OnDrag(drag);
        }
        auto click = at(c.release);
        input->OnPointerClick(click);
        EXPECT_EQ(raised, c.expected);
    }
}

TEST_F(CasualBaseTest, ArrowKeysRaiseLeftRightDownInThatOrder) {
    Entity::Create("Keys")->AddComponent<StandaloneInputController>();
    std::string raised;
    InputController::Left->Add([&] { raised += "L"; });
    InputController::Right->Add([&] { raised += "R"; });
    InputController::Down->Add([&] { raised += "D"; });
    auto& input = platform::HeadsetRuntime::Current();
    // Pressed in the reverse of the expected order, so the result shows that the controller's own
    // order decides.
    for (auto key :
         {platform::KeyCode::DownArrow, platform::KeyCode::RightArrow, platform::KeyCode::LeftArrow}) {
        input.PressKey(key, 2);
    }
    Steps(3);
    EXPECT_EQ(raised, "LRD");
}

TEST_F(CasualBaseTest, ASoundEffectPlaysOnEnableAndAtAPitchWithinItsRange) {
    for (bool playOnAwake : {true, false}) {
        SCOPED_TRACE(playOnAwake);
        Entity* object = Entity::Create("Pop");
        // Enabling is what triggers playOnAwake, so the source, clip and pitch range are set while
        // the object is inactive.
        object->SetActive(false);
        auto* source = object->AddComponent<platform::AudioSource>();
        source->clip = std::make_shared<platform::AudioClip>("Pop", 2.0f);
        auto* sfx = object->AddComponent<PlaySfx>();
        sfx->source = source;
        sfx->minPitch = 0.8f;
        sfx->maxPitch = 1.2f;
        sfx->playOnAwake = playOnAwake;
        object->SetActive(true);
        EXPECT_EQ(source->IsPlaying(), playOnAwake);
        for (int i = 0; i < 50; ++i) {
            sfx->Play();
            EXPECT_GE(source->pitch, 0.8f);
            EXPECT_LE(source->pitch, 1.2f);
        }
        EXPECT_TRUE(source->IsPlaying());
    }
}

TEST_F(CasualBaseTest, ScoreLabelsFollowTheCurrentGameAndItsState) {
    UserProgress& progress = UserProgress::Current();
    auto* score = Entity::Create("Score")->AddComponent<platform::ui::Text>();
    score->entity()->AddComponent<ScoreCounter>();
    auto* best = Entity::Create("Best")->AddComponent<platform::ui::Text>();
    best->entity()->AddComponent<TopScoreCounter>();
    Steps(1);
    EXPECT_EQ(score->GetText(), "0");

    auto state = std::make_shared<GameState>();
    state->SetScore(30);
    progress.SetGameState(kGameKey, state);
    // Making the game current is what moves the labels to its state; until then the score shows 0.
    progress.SetCurrentGameId(kGameKey);
    EXPECT_EQ(score->GetText(), "30");
    state->SetScore(12);
    // The score drops to 12 while the best stays at 30.
    EXPECT_EQ(score->GetText(), "12");
    EXPECT_EQ(best->GetText(), "30");

    auto other = std::make_shared<GameState>();
    progress.SetGameState("Blocks", other);
    progress.SetCurrentGameId("Blocks");
    state->SetScore(99);
    EXPECT_EQ(score->GetText(), "0");
    // Both labels must have let go of the first game's state, or its later scores would overwrite
    // those of the game now shown.
    EXPECT_EQ(state->StateUpdate.Count(), 0u);
}

TEST_F(CasualBaseTest, RestartWithoutAStateStillSavesTheRecordAndReloadsTheScene) {
    OpenScene(kOwnScene);
    UserProgress::Current().SetCurrentGameId(kGameKey);
    // Cleared so that finding the key again proves that the restart saved the progress.
    platform::SettingsStore::Current().DeleteKey(UserProgress::kSettingsKey);
    platform::Ref<RestartButton> first(platform::FindFirst<RestartButton>());
    ASSERT_TRUE(first);

    first->GetComponent<platform::ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(platform::SettingsStore::Current().HasKey(UserProgress::kSettingsKey));
    EXPECT_FALSE(platform::SettingsStore::Current().HasKey(kGameKey));
    Steps(2);
    // The reference empties when its button is destroyed, so an empty one together with a newly
    // found button means the scene was rebuilt.
    EXPECT_FALSE(first);
    EXPECT_NE(platform::FindFirst<RestartButton>(), nullptr);
    EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), kOwnScene);
}

TEST_F(CasualBaseTest, RestartEmptiesTheSavedBoardAndKeepsTheBestScoreAlsoOnSpace) {
    OpenScene(kOwnScene);
    UserProgress& progress = UserProgress::Current();
    auto state = std::make_shared<GameState>();
    state->SetField({2, 0, 4, 0});
    // Scoring 40 and then 6 sets the best apart from the current score, so the saved text shows
    // which value went where.
    state->SetScore(40);
    state->SetScore(6);
    progress.SetGameState(kGameKey, state);
    progress.SetCurrentGameId(kGameKey);
    platform::Ref<RestartButton> first(platform::FindFirst<RestartButton>());

    platform::HeadsetRuntime::Current().PressKey(platform::KeyCode::Space, 1);
    Steps(3);
    EXPECT_FALSE(first);
    EXPECT_EQ(platform::SettingsStore::Current().GetString(kGameKey),
              R"({"score":6,"topScore":40,"field":[]})");
    // With the field emptied there is no 2 by 2 board to resume, although the score is still in
    // the state.
    EXPECT_FALSE(progress.GetGameState<GameState>(kGameKey)->HasGameInProgress(2, 2));
}

TEST_F(CasualBaseTest, RestartInsideTheCollectionReloadsOnlyTheGameAndLeavesSpaceToThePointer) {
    OpenScene(kHostScene);
    UserProgress::Current().SetCurrentGameId(kGameKey);
    platform::Ref<Entity> hub(platform::FindEntity("Hub"));
    platform::Ref<RestartButton> first(platform::FindFirst<RestartButton>());
    ASSERT_TRUE(first);

    platform::HeadsetRuntime::Current().PressKey(platform::KeyCode::Space, 1);
    // Inside the collection Space must not restart the game, so the button has to outlast these
    // frames.
    Steps(30);
    EXPECT_TRUE(first);
    EXPECT_TRUE(hub);

    first->Restart();
    Steps(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(hub);
    EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), kHostScene);
    // The old game is gone after one frame, but its replacement is looked for only after 20 more.
    Steps(20);
    EXPECT_NE(platform::FindFirst<RestartButton>(), nullptr);
    EXPECT_TRUE(hub);
}

}  // namespace
}  // namespace tessel
