/*
 * Plays the block puzzle through its real controller, slots and stores on a simulated device;
 * BuildGame makes the board, the tray and three slots by hand. A test usually writes a saved game
 * with Store, starts the controller with StartGame, releases a slot with DropOn and then reads the
 * board, the score and the stored state. Steps advances the frames on which Start, flights and
 * delayed removal depend. The reload test instead lets a ReloadHandler make the game from a
 * registered template. Expected placements come from TurnedCells, a separate calculation of a
 * figure's cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "braingames/frame/hub/ReloadHandler.h"
#include "games/casual/base/BaseGameController.h"
#include "games/casual/progress/GameState1010.h"
#include "games/casual/progress/UserProgress.h"
#include "games/casual/tenbyten/FigureController.h"
#include "games/casual/tenbyten/Figures1010.h"
#include "games/casual/tenbyten/GameController1010.h"
#include "games/casual/tenbyten/TenTenUiManager.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/events/PhysicsRaycaster.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;
using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

constexpr double kFrame = 1.0 / 72;
constexpr const char* kBrickTemplate = "TenByTenTestBrick";
constexpr const char* kEmptyTemplate = "TenByTenTestEmpty";
constexpr const char* kGameTemplate = "TenByTenTestGame";
constexpr const char* kGameKey = "TenByTen";
// Cells of 100 units; a slot of 400 units makes its bricks as large as the board's.
constexpr float kCellSize = 100;
constexpr int kSlots = 3;

Entity* BuildRect(const char* name, Entity* parent, glm::vec2 size, glm::vec2 position = {0, 0}) {
    Entity* object = Entity::Create(name, parent);
    auto* rect = object->AddComponent<platform::ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

// The board's bottom-left corner sits at (-500, -500) in the world; the tray below it.
Entity* BuildGame() {
    Entity* root = Entity::Create("Game");
    Entity* board = BuildRect("Field", root, glm::vec2(10 * kCellSize));
    Entity* tray = BuildRect("Tray", root, {1500, 500}, {0, -800});
    Entity* controllerObject = Entity::Create(kGameKey, root);
    auto* game = controllerObject->AddComponent<GameController1010>();
    game->bricksCount = {10, 10};
    game->fieldTransform = board->GetComponent<platform::ui::RectTransform>();
    game->brickPrefab = kBrickTemplate;
    game->emptyBrickPrefab = kEmptyTemplate;
    game->scoreText = Entity::Create("Score", root)->AddComponent<platform::ui::Text>();
    for (int i = 0; i < kSlots; ++i) {
        Entity* slot =
            BuildRect("Slot", tray, glm::vec2(4 * kCellSize), {500.0f * static_cast<float>(i - 1), 0});
        // The order of this list is the slot index: figures[0] belongs to the leftmost slot, at x
        // = -500, and figures[2] to the one at 500.
        game->figureControllers.emplace_back(slot->AddComponent<FigureController>());
    }
    return root;
}

// A figure's cells as the table turns them by quarter turns, from its lowest left corner.
Cells TurnedCells(int figure, int quarterTurns) {
    std::vector<glm::ivec2> cells = Figures1010::Figures[static_cast<size_t>(figure)].Bricks();
    for (int turn = 0; turn < quarterTurns; ++turn) {
        for (glm::ivec2& cell : cells) {
            // A quarter turn anticlockwise about the origin: a bar (0, 0), (1, 0), (2, 0) becomes
            // (0, 0), (0, 1), (0, 2). After two turns it is (0, 0), (-1, 0), (-2, 0), and
            // subtracting the lowest corner (-2, 0) brings it back to columns 0 to 2.
            cell = {-cell.y, cell.x};
        }
    }
    glm::ivec2 lowest{1000};
    for (glm::ivec2 cell : cells) {
        lowest = glm::min(lowest, cell);
    }
    Cells result;
    for (glm::ivec2 cell : cells) {
        result.insert({cell.x - lowest.x, cell.y - lowest.y});
    }
    return result;
}

class TenByTenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::TemplateRegistry::Register(kBrickTemplate, [] {
            Entity* object = BuildRect("Brick", nullptr, glm::vec2(kCellSize));
            auto* brick = object->AddComponent<NumberedBrick>();
            brick->sprite = object->AddComponent<platform::ui::Image>();
            return object;
        });
        platform::TemplateRegistry::Register(kEmptyTemplate, [] {
            Entity* object = BuildRect("Empty", nullptr, glm::vec2(kCellSize));
            object->AddComponent<Brick>();
            return object;
        });
        platform::TemplateRegistry::Register(kGameTemplate, BuildGame);
        if (!platform::TemplateRegistry::Has(BaseGameController::kCoinEffect)) {
            platform::TemplateRegistry::Register(BaseGameController::kCoinEffect, [] {
                return Entity::Create(BaseGameController::kCoinEffect);
            });
        }
    }
    void SetUp() override {
        // A fixed seed makes the dealt figures the same on each run, which matters to tests that
        // start without a stored game.
        platform::Random::InitState(1010);
        raycaster = Entity::Create("Raycaster")->AddComponent<platform::events::PhysicsRaycaster>();
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            device.Step(kFrame);
        }
    }
    GameController1010* StartGame() {
        Entity* root = BuildGame();
        // One frame, so that Start has resumed or dealt before a test looks at the slots.
        Steps(1);
        return root->FindChild(kGameKey)->GetComponent<GameController1010>();
    }
    GameController1010* FindGame() { return platform::FindFirst<GameController1010>(); }

    // A game in progress as the store keeps it.
    void Store(const Cells& filled, std::vector<int32_t> figures, std::vector<float> turns,
               int32_t score = 0) {
        GameState1010 state;
        std::vector<int32_t> board(100, 0);
        for (auto [x, y] : filled) {
            board[GameState::CellIndex(x, y, 10)] = 1;
        }
        state.SetField(board);
        state.SetFigures(figures);
        state.SetFigureRotations(turns);
        state.SetScore(score);
        const std::string text = state.ToJson().dump();
        platform::SettingsStore::Current().SetString(kGameKey, text);
        // As a new run would read it, whatever an earlier game of the test left in the cache.
        UserProgress::Current().SetGameState(kGameKey, GameState1010::Parse(text));
    }
    static Cells BoardCells(const GameController1010& game) {
        Cells cells;
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                if (game.BrickAt({x, y})) {
                    cells.insert({x, y});
                }
            }
        }
        return cells;
    }
    static Cells AllBut(const Cells& holes) {
        Cells cells;
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                if (!holes.count({x, y})) {
                    cells.insert({x, y});
                }
            }
        }
        return cells;
    }
    static glm::vec3 CellCentre(glm::ivec2 cell) {
        // The corner is at -500 and the half cell adds 50: cell (0, 0) is centred at (-450, -450)
        // and cell (4, 4) at (-50, -50).
        return {-500.0f + (static_cast<float>(cell.x) + 0.5f) * kCellSize,
                -500.0f + (static_cast<float>(cell.y) + 0.5f) * kCellSize, 0.0f};
    }
    // Moves the slot so that its first brick lies on the cell's centre.
    static void HoldOver(FigureController& slot, glm::ivec2 cell) {
        // Measured from the brick and not from the slot's own position, as the two need not
        // coincide. The slot must hold bricks: front() on an empty list is undefined.
        const glm::vec3 first = slot.bricks.front()->entity()->Position();
        slot.entity()->SetPosition(slot.entity()->Position() + CellCentre(cell) - first);
    }
    platform::events::PointerEventData PointerAt(glm::vec3 world) {
        platform::events::PointerEventData data;
        data.pointerCurrentRaycast.entity = raycaster->entity();
        data.pointerCurrentRaycast.module = raycaster;
        data.pointerCurrentRaycast.worldPosition = world;
        return data;
    }
    // Releases the slot with its first brick over the cell.
    void DropOn(FigureController& slot, glm::ivec2 cell) {
        HoldOver(slot, cell);
        platform::events::PointerEventData data = PointerAt(CellCentre(cell));
        slot.OnPointerUp(data);
    }

    platform::testing::LogCapture log;
    platform::Device device;
    // Declared after the device, so it ends before the device does; it is in force before SetUp
    // creates the first entity.
    platform::DeviceScope scope{&device};
    platform::events::PhysicsRaycaster* raycaster = nullptr;
};

TEST_F(TenByTenTest, EveryFigureInEveryTurnFitsAndLandsWhereABruteForcePlacementOfItsCellsSays) {
    GameController1010* game = StartGame();
    FigureController& slot = *game->figureControllers[0];
    // A board with a few taken cells, so that fitting depends on the figure's shape.
    const Cells taken = {{3, 3}, {4, 5}, {6, 2}, {7, 7}, {2, 8}, {5, 4}};
    for (auto [x, y] : taken) {
        NumberedBrick* brick = platform::Instantiate(kBrickTemplate, game->fieldTransform->entity())
                                   ->GetComponent<NumberedBrick>();
        game->SetBrickAt({x, y}, brick);
    }
    for (int figure = 0; figure < Figures1010::Count(); ++figure) {
        for (int turn = 0; turn < 4; ++turn) {
            SCOPED_TRACE(::testing::Message() << "figure " << figure << " turned " << turn * 90);
            for (auto& brick : slot.bricks) {
                // Destroyed at once, since no frame passes in this loop to finish a delayed
                // removal; the list is then emptied so that PutFigure starts with bricks of the
                // new figure only.
                platform::DestroyImmediate(brick->entity());
            }
            slot.bricks.clear();
            slot.ResetPosition();
            game->PutFigure(slot, figure, static_cast<float>(turn) * 90.0f);
            const Cells shape = TurnedCells(figure, turn);
            ASSERT_EQ(slot.bricks.size(), shape.size());
            for (int x = 0; x < 10; ++x) {
                for (int y = 0; y < 10; ++y) {
                    bool fits = true;
                    for (auto [dx, dy] : shape) {
                        const int cx = x + dx;
                        const int cy = y + dy;
                        // Only the upper edges need a test: x and y start at 0 and the shape's
                        // offsets are never negative. A bar of three lying at x = 8 reaches column
                        // 10 and does not fit.
                        fits = fits && cx < 10 && cy < 10 && !taken.count({cx, cy});
                    }
                    ASSERT_EQ(game->Fits(slot, {x, y}), fits) << "at " << x << "," << y;
                }
            }
            // Held with its first brick over (4, 4), the bricks cover the shape moved there.
            HoldOver(slot, {4, 4});
            Cells landed;
            for (auto& brick : slot.bricks) {
                const glm::ivec2 cell = game->BoardCellOf(*brick);
                landed.insert({cell.x, cell.y});
            }
            const glm::ivec2 first = game->BoardCellOf(*slot.bricks.front());
            Cells moved;
            // The first brick is not always the lowest. A bar of three turned by 180 degrees has
            // it at the right end: with it on (4, 4) the others lie on (3, 4) and (2, 4), so the
            // shape is laid from (2, 4).
            glm::ivec2 lowest{1000};
            for (auto [x, y] : landed) {
                lowest = glm::min(lowest, glm::ivec2(x, y));
            }
            for (auto [dx, dy] : shape) {
                moved.insert({lowest.x + dx, lowest.y + dy});
            }
            EXPECT_EQ(first, glm::ivec2(4, 4));
            // Comparing sets also catches two bricks on one cell: landed would then have fewer
            // members than moved.
            EXPECT_EQ(landed, moved);
        }
    }
}

TEST_F(TenByTenTest, AFigureOverTheEdgeByOneCellIsRefusedWholeAndFliesHome) {
    // The second slot keeps a figure, so the tray is not empty after the landing and no new
    // figures are dealt; otherwise figures[0] would not stay at -1.
    Store({}, {2, 0, -1}, {0, 0, 0});
    GameController1010* game = StartGame();
    FigureController& slot = *game->figureControllers[0];
    const glm::vec2 home = slot.Rect()->AnchoredPosition();
    // A bar of three whose first brick is on the last column but one: its third brick is off the board.
    DropOn(slot, {8, 5});
    // Columns 8 and 9 are free, yet nothing is placed there: the one brick on column 10 refuses
    // the whole figure, and no point is given.
    EXPECT_TRUE(BoardCells(*game).empty());
    EXPECT_EQ(slot.bricks.size(), 3u);
    EXPECT_EQ(game->gameState->Score(), 0);
    Steps(10);
    EXPECT_EQ(slot.Rect()->AnchoredPosition(), home);
    EXPECT_TRUE(log.Contains("up ready"));
    EXPECT_TRUE(log.Contains("move"));
    EXPECT_TRUE(log.Contains("scale"));

    // One cell further in, it lands.
    DropOn(slot, {7, 5});
    EXPECT_EQ(BoardCells(*game), (Cells{{7, 5}, {8, 5}, {9, 5}}));
    EXPECT_EQ(game->gameState->Score(), 3);
    EXPECT_EQ(game->figures[0], -1);
    EXPECT_TRUE(slot.bricks.empty());
}

TEST_F(TenByTenTest, AFigureDroppedExactlyBetweenCellsKeepsOneCellPerBrick) {
    // A square of four held with its centre on a cell's centre: every brick sits on a cell border,
    // where each brick's own rounding would put two of them on one cell.
    Store({}, {5, 0, -1}, {0, 0, 0});
    GameController1010* game = StartGame();
    FigureController& slot = *game->figureControllers[0];
    // Puts the slot itself on (-50, -50). The bricks are 100 wide, so their centres come to -100
    // and 0 on each axis, which are cell borders.
    slot.entity()->SetPosition(slot.entity()->Position() + CellCentre({4, 4}) - slot.entity()->Position());
    platform::events::PointerEventData data = PointerAt(CellCentre({4, 4}));
    slot.OnPointerUp(data);
    const Cells placed = BoardCells(*game);
    EXPECT_EQ(placed.size(), 4u);
    EXPECT_EQ(game->gameState->Score(), 4);
    // Which of the neighbouring squares is chosen is left open; the test asks only for a whole
    // two-by-two block.
    glm::ivec2 lowest{10};
    for (auto [x, y] : placed) {
        lowest = glm::min(lowest, glm::ivec2(x, y));
    }
    EXPECT_EQ(placed, (Cells{{lowest.x, lowest.y},
                             {lowest.x + 1, lowest.y},
                             {lowest.x, lowest.y + 1},
                             {lowest.x + 1, lowest.y + 1}}));
    EXPECT_EQ(platform::FindAll<NumberedBrick>().size(), 4u + game->figureControllers[1]->bricks.size());
}

TEST_F(TenByTenTest, ABarOfFourCompletingARowAndAColumnScoresFourAndNineteenClearingTheCrossingOnce) {
    Cells filled;
    // Row 0 lacks only (0, 0) and column 0 lacks (0, 0) to (0, 3), so a bar of four standing in
    // the corner completes both.
    for (int i = 1; i < 10; ++i) {
        filled.insert({i, 0});
    }
    for (int y = 4; y < 10; ++y) {
        filled.insert({0, y});
    }
    Store(filled, {3, 0, -1}, {90, 0, 0}, 5);
    GameController1010* game = StartGame();
    EXPECT_EQ(game->gameState->Score(), 5);
    // The upright bar's first brick is its lowest.
    DropOn(*game->figureControllers[0], {0, 0});
    // 4 for the bricks placed, then 10 + 10 - 1 = 19 for the cells cleared, as (0, 0) belongs to
    // both lines; with the stored 5 that makes 28.
    EXPECT_EQ(game->gameState->Score(), 5 + 4 + 19);
    EXPECT_TRUE(BoardCells(*game).empty());
    // The cells read as free at once, but the brick objects are counted only after thirty frames,
    // when their removal is expected to be complete.
    Steps(30);
    EXPECT_EQ(platform::FindAll<NumberedBrick>().size(), game->figureControllers[1]->bricks.size());
}

TEST_F(TenByTenTest, AfterTheLastSlotEmptiesNewFiguresComeBeforeTheGameOverTest) {
    Store({}, {0, -1, -1}, {0, 0, 0});
    GameController1010* game = StartGame();
    int endings = 0;
    game->GameOver.Add([&] { ++endings; });
    // This empties the last slot. Testing for the end before dealing would find a tray with no
    // figure that fits, and the game would be over on a nearly empty board.
    DropOn(*game->figureControllers[0], {0, 0});
    EXPECT_EQ(endings, 0);
    for (const auto& slot : game->figureControllers) {
        EXPECT_TRUE(slot->HoldsBricks());
    }
    for (int32_t figure : game->figures) {
        EXPECT_TRUE(Figures1010::IsFigure(figure));
    }
}

TEST_F(TenByTenTest, TheGameEndsOnlyWhenNoFigureLeftFitsAndEmptySlotsDoNotCount) {
    // A square hole of four, and single holes along a diagonal so that no line is full; the single
    // brick takes the square's lower left cell, leaving an L of three.
    Cells hole = {{2, 2}, {3, 2}, {2, 3}, {3, 3}};
    // The diagonal leaves a hole in each row and each column, so the dropped brick clears nothing:
    // row 2 still lacks (3, 2) and (7, 2).
    for (int i = 0; i < 10; ++i) {
        hole.insert({i, 9 - i});
    }
    struct Case {
        int32_t figure;
        float turn;
        bool ends;
    };
    // After the drop (3, 2), (2, 3) and (3, 3) are free. No four cells in a line are, so figure 3
    // ends the game; figure 4 covers exactly these three when turned by 180 degrees, but not
    // unturned.
    for (const Case& c : {Case{3, 0, true}, Case{4, 180, false}, Case{4, 0, true}}) {
        SCOPED_TRACE(::testing::Message() << "figure " << c.figure << " turned " << c.turn);
        Store(AllBut(hole), {0, c.figure, -1}, {0, c.turn, 0}, 10);
        GameController1010* game = StartGame();
        int endings = 0;
        game->GameOver.Add([&] { ++endings; });
        DropOn(*game->figureControllers[0], {2, 2});
        EXPECT_EQ(endings, c.ends ? 1 : 0);
        auto stored = UserProgress::Current().GetGameState<GameState1010>(kGameKey);
        if (c.ends) {
            // 10 stored and 1 for the placed brick. The saved board is emptied at the end, so a
            // finished game leaves no bricks to resume.
            EXPECT_EQ(game->scoreText->GetText(), "11");
            EXPECT_TRUE(stored->GetField().empty());
        } else {
            EXPECT_EQ(stored->GetField().size(), 100u);
        }
        platform::DestroyImmediate(game->entity()->Parent());
    }
}

TEST_F(TenByTenTest, AStoredBoardOfTheWrongLengthStartsAFreshGame) {
    GameState1010 state;
    // One cell short of the 100 the board needs. The figures and the score are valid in
    // themselves, so a score of 0 later shows that a bad board discards the score with it.
    state.SetField(std::vector<int32_t>(99, 1));
    state.SetFigures({0, 0, 0});
    state.SetFigureRotations({0, 0, 0});
    state.SetScore(7);
    platform::SettingsStore::Current().SetString(kGameKey, state.ToJson().dump());
    UserProgress::Current().SetGameState(kGameKey, GameState1010::Parse(state.ToJson().dump()));
    GameController1010* game = StartGame();
    EXPECT_EQ(game->gameState->Score(), 0);
    EXPECT_TRUE(BoardCells(*game).empty());
    EXPECT_EQ(UserProgress::Current().CurrentGameId(), kGameKey);
    for (const auto& slot : game->figureControllers) {
        EXPECT_TRUE(slot->HoldsBricks());
    }
}

TEST_F(TenByTenTest, AGameLeftMidwayReopensAsItWasWhileStartingAgainBeginsAfresh) {
    auto* host = Entity::Create("Host")->AddComponent<ReloadHandler>();
    host->_ExperienceToReload = kGameTemplate;
    auto* menu = Entity::Create("Menu")->AddComponent<TenTenUiManager>();
    // The menu looks for the reload service in its Start, and the host makes the first game from
    // the template; FindGame is needed because the test did not create that object itself.
    Steps(2);
    GameController1010* game = FindGame();
    ASSERT_NE(game, nullptr);
    for (glm::ivec2 cell : {glm::ivec2(4, 4), glm::ivec2(2, 2), glm::ivec2(6, 6), glm::ivec2(3, 1)}) {
        // The dealt figure is not chosen by the test, so several cells are tried until one takes
        // it. The score guard stops after the landing, as HoldOver cannot work on the emptied
        // slot.
        if (game->gameState->Score() == 0) {
            DropOn(*game->figureControllers[0], cell);
        }
    }
    ASSERT_GT(game->gameState->Score(), 0);
    const Cells bricks = BoardCells(*game);
    const std::vector<int32_t> figures = game->figures;
    const std::vector<float> turns = game->figureRotations;
    const int32_t score = game->gameState->Score();

    // What the store keeps outlives the app.
    auto stored = GameState1010::Parse(platform::SettingsStore::Current().GetString(kGameKey));
    EXPECT_EQ(stored->GetFigures(), figures);
    EXPECT_EQ(stored->GetFigureRotations(), turns);
    EXPECT_EQ(stored->Score(), score);
    const std::vector<int32_t> board = stored->GetField();
    EXPECT_EQ(std::count(board.begin(), board.end(), 1), static_cast<long>(bricks.size()));

    // The player leaves and comes back: the game's object goes and a new one is made.
    host->ReloadExperience();
    Steps(30);
    // The old pointer refers to the removed object; the values compared below were copied before
    // the reload.
    game = FindGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(BoardCells(*game), bricks);
    EXPECT_EQ(game->figures, figures);
    EXPECT_EQ(game->figureRotations, turns);
    EXPECT_EQ(game->gameState->Score(), score);
    for (size_t i = 0; i < figures.size(); ++i) {
        EXPECT_EQ(game->figureControllers[i]->HoldsBricks(), figures[i] >= 0);
        if (figures[i] < 0) {
            continue;
        }
        const float degrees = glm::degrees(glm::angle(game->figureControllers[i]->entity()->LocalRotation()));
        // The angle is compared the shorter way round: 270 degrees is expected as 90, while 180
        // stays 180.
        EXPECT_NEAR(degrees, turns[i] > 180 ? 360 - turns[i] : turns[i], 0.01f);
    }

    menu->ReloadButton();
    Steps(30);
    game = FindGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->gameState->Score(), 0);
    EXPECT_TRUE(BoardCells(*game).empty());
}

TEST_F(TenByTenTest, AHeldFigureFollowsThePointerOverTheTraysPlaneAndIsParkedWhileItPointsAtNothing) {
    GameController1010* game = StartGame();
    FigureController& slot = *game->figureControllers[1];
    const glm::vec3 homeScale = slot.entity()->LocalScale();
    platform::events::PointerEventData data = PointerAt({120, -40, -30});
    slot.OnPointerDown(data);
    EXPECT_TRUE(log.Contains("down"));
    Steps(10);
    EXPECT_EQ(slot.entity()->LocalScale(), glm::vec3(1));
    // The tray stands 800 below the board's centre: the hit, carried onto its plane, in its space.
    EXPECT_NEAR(slot.Rect()->AnchoredPosition().x, 120, 1e-3);
    // -40 - (-800) = 760; the hit's depth of -30 is dropped, as the slot moves in the tray's
    // plane.
    EXPECT_NEAR(slot.Rect()->AnchoredPosition().y, 760, 1e-3);
    EXPECT_NEAR(slot.entity()->Position().z, 0, 1e-3);

    // The same event data was given to OnPointerDown, and the slot goes on reading it while held,
    // so clearing it here is enough to park the figure; data must live as long as the hold.
    data.pointerCurrentRaycast.Clear();
    Steps(1);
    EXPECT_EQ(slot.Rect()->AnchoredPosition(), FigureController::kParked);
    slot.OnPointerUp(data);
    EXPECT_TRUE(slot.HoldsBricks());
    Steps(10);
    EXPECT_EQ(slot.Rect()->AnchoredPosition(), slot.HomePosition());
    EXPECT_EQ(slot.entity()->LocalScale(), homeScale);
    slot.ResetPosition();
    EXPECT_TRUE(log.Contains("Reset"));
}

}  // namespace
}  // namespace tessel
