/*
 * Plays whole games of the merge puzzle on a five by five board, frame by frame, and checks the
 * two board searches directly. A game test writes a saved board with Store, loads the scene with
 * Open, clicks with Move and lets frames pass with Settle before it reads the grid. Store has to
 * come before Open, because the controller takes its board from the saved text. Open also
 * overwrites the numbers of the coming bricks, so a test that wants others sets them afterwards.
 * Store, the controller's entity and the checks of saved text all use kGameKey.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <utility>

#include "games/casual/base/BaseGameController.h"
#include "games/casual/base/RestartButton.h"
#include "games/casual/merge/GameController.h"
#include "games/casual/merge/NoPathWarning.h"
#include "games/casual/merge/WaveAlgorithm.h"
#include "games/casual/progress/GameState.h"
#include "games/casual/progress/UserProgress.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Varnesse {
namespace {

using platform::Entity;
using tessel::NumberedBrick;
using Board = std::map<std::pair<int, int>, int32_t>;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kBrickTemplate = "MergeTestBrick";
constexpr const char* kEmptyTemplate = "MergeTestEmpty";
constexpr const char* kScene = "MergeTestScene";
constexpr const char* kGameKey = "Bricks";
constexpr int kSide = 5;
constexpr float kCellSize = 100;

// The size goes in as a size delta; a null parent gives a root object, which is what the templates
// below ask for.
Entity* BuildRect(const char* name, Entity* parent, glm::vec2 size) {
    Entity* object = Entity::Create(name, parent);
    object->AddComponent<platform::ui::RectTransform>()->SetSizeDelta(size);
    return object;
}

// Builds the scene by hand each time it is loaded. The field measures 5 * 100 = 500 units a side,
// so the 100 unit bricks fill it exactly.
void BuildGame() {
    Entity* root = Entity::Create("Canvas");
    Entity* board = BuildRect("Field", root, glm::vec2(kSide * kCellSize));
    // The entity is named by the same key under which Store writes the board; with another name
    // here the tests would not find their state.
    auto* game = Entity::Create(kGameKey, root)->AddComponent<GameController>();
    game->bricksCount = {kSide, kSide};
    game->fieldTransform = board->GetComponent<platform::ui::RectTransform>();
    game->brickPrefab = kBrickTemplate;
    game->emptyBrickPrefab = kEmptyTemplate;
    game->nextBricksParent = BuildRect("Next", root, {300, 100});
    Entity* restart = Entity::Create("Restart", root);
    restart->AddComponent<platform::ui::Button>();
    restart->AddComponent<tessel::RestartButton>();
}

// Each test gets a fixture of its own, and with it a new device; the templates and the scene are
// registered once for the suite.
class MergeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::TemplateRegistry::Register(kBrickTemplate, [] {
            Entity* object = BuildRect("Brick", nullptr, glm::vec2(kCellSize));
            auto* brick = object->AddComponent<NumberedBrick>();
            brick->sprite = object->AddComponent<platform::ui::Image>();
            brick->label = Entity::Create("Label", object)->AddComponent<platform::ui::Text>();
            // Short against the four seconds of Settle, yet longer than a frame, so a test can
            // still look at a brick in mid travel.
            brick->moveDuration = 0.1f;
            return object;
        });
        platform::TemplateRegistry::Register(kEmptyTemplate, [] {
            Entity* object = BuildRect("Empty", nullptr, glm::vec2(kCellSize));
            object->AddComponent<tessel::Brick>();
            return object;
        });
        platform::SceneRegistry::Register(kScene, 9120, BuildGame);
        if (!platform::TemplateRegistry::Has(tessel::BaseGameController::kCoinEffect)) {
            platform::TemplateRegistry::Register(tessel::BaseGameController::kCoinEffect, [] {
                return Entity::Create(tessel::BaseGameController::kCoinEffect);
            });
        }
    }
    // Runs after the members are constructed, so the device scope is already in force. The fixed
    // seed repeats the same random boards on each run.
    void SetUp() override { platform::Random::InitState(120); }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            device.Step(kFrame);
        }
    }
    // The division is cut down to whole frames, so one more is added to keep the run from falling
    // short: 4 seconds is 240 frames and becomes 241.
    void Seconds(double seconds) { Steps(static_cast<int>(seconds / kFrame) + 1); }

    // Cells not named in the board are saved as 0, which means empty. Setting the score on a new
    // state raises its best score as well, so a stored 30 comes back as both.
    void Store(const Board& board, int32_t score = 0) {
        tessel::GameState state;
        std::vector<int32_t> cells(kSide * kSide, 0);
        for (auto [cell, number] : board) {
            // Column by column: the cell (2, 4) goes to 2 * 5 + 4 = 14.
            cells[tessel::GameState::CellIndex(cell.first, cell.second, kSide)] = number;
        }
        state.SetField(cells);
        state.SetScore(score);
        platform::SettingsStore::Current().SetString(kGameKey, state.ToJson().dump());
    }
    // Returns the controller of the newly loaded scene. A pointer kept from an earlier Open should
    // be replaced by this one.
    GameController* Open() {
        platform::SceneManager::Current().LoadScene(kScene);
        Steps(2);
        GameController* game = platform::FindFirst<GameController>();
        // The coming bricks are set so that they merge with nothing unless a test says otherwise.
        for (size_t i = 0; i < game->nextBricks.size(); ++i) {
            // Three coming bricks become 1024, 2048 and 4096, far from the small numbers that the
            // tests put on the board.
            game->nextBricks[i]->SetNumber(1 << (10 + i));
        }
        return game;
    }
    // Empty cells are left out, so comparing the result with a whole expected board also proves
    // that every other cell is empty.
    static Board BoardOf(const GameController& game) {
        Board board;
        for (int x = 0; x < kSide; ++x) {
            for (int y = 0; y < kSide; ++y) {
                if (NumberedBrick* brick = game.BrickAt({x, y})) {
                    board[{x, y}] = brick->Number();
                }
            }
        }
        return board;
    }
    // Selects the brick, then clicks the target cell. No frame passes here, so the caller can look
    // at the travel itself by stepping.
    void Move(GameController& game, glm::ivec2 from, glm::ivec2 to) {
        game.OnBrickClick(game.BrickAt(from));
        game.OnCellClick(to);
    }
    // Long enough for any travel across the board and the merges and drops after it.
    void Settle() { Seconds(4); }
    // Every brick on the board is in the grid once, where the grid says.
    static void ExpectConsistent(const GameController& game) {
        size_t inGrid = 0;
        for (int x = 0; x < kSide; ++x) {
            for (int y = 0; y < kSide; ++y) {
                if (NumberedBrick* brick = game.BrickAt({x, y})) {
                    ++inGrid;
                    // The positions are compared exactly, so this check belongs after Settle, when
                    // no brick is on its way. A brick listed in two cells would fail for one of
                    // them.
                    EXPECT_EQ(brick->Rect()->AnchoredPosition(), game.GetBrickPosition(glm::vec2(x, y)))
                        << "the brick of " << x << "," << y;
                }
            }
        }
        size_t onBoard = 0;
        for (NumberedBrick* brick : game.fieldTransform->entity()->GetComponentsInChildren<NumberedBrick>()) {
            // Counts just the direct children of the field. A merged brick left behind on the
            // field makes this count larger than the grid's.
            onBoard += brick->entity()->Parent() == game.fieldTransform->entity() ? 1 : 0;
        }
        EXPECT_EQ(onBoard, inGrid);
    }

    platform::Device device;
    // Declared after the device so that it is destroyed before it; the scope holds a pointer to
    // the device.
    platform::DeviceScope scope{&device};
};

// The moved brick completes a group of four at (2, 2): two cells above it and one to its right.
// The merge makes 2 * 4 = 8 and adds 8 to the stored score of 5.
TEST_F(MergeTest, AnLOfFourTwosMergesAtTheCornerTheFarthestBrickMovingFirst) {
    Store({{{2, 4}, 2}, {{2, 3}, 2}, {{3, 2}, 2}, {{0, 0}, 2}}, 5);
    GameController* game = Open();
    NumberedBrick* farthest = game->BrickAt({2, 4});
    NumberedBrick* near = game->BrickAt({2, 3});
    const glm::vec2 farthestStart = farthest->Rect()->AnchoredPosition();
    const glm::vec2 nearStart = near->Rect()->AnchoredPosition();
    Move(*game, {0, 0}, {2, 2});
    // Stops at the first frame in which the farthest brick has moved, the one moment at which the
    // nearer brick must still be in place. The limit of 300 frames, five seconds, turns a brick
    // that never moves into a failed check instead of an endless loop.
    for (int i = 0; i < 300 && farthest->Rect()->AnchoredPosition() == farthestStart; ++i) {
        Steps(1);
    }
    EXPECT_NE(farthest->Rect()->AnchoredPosition(), farthestStart);
    EXPECT_EQ(near->Rect()->AnchoredPosition(), nearStart);
    Settle();
    EXPECT_EQ(BoardOf(*game), (Board{{{2, 2}, 8}}));
    EXPECT_EQ(game->gameState->Score(), 5 + 8);
    EXPECT_EQ(game->BrickAt({2, 2})->label->GetText(), "8");
    // The colour follows the power of two: 8 is 2 to the third.
    EXPECT_EQ(game->BrickAt({2, 2})->ColorIndex(), 3);
    ExpectConsistent(*game);
}

// Four twos become an 8 at (2, 2), which touches the eights of column 1. That makes four eights
// and a 32 in the same cell, so the score goes 8, then 8 + 32 = 40.
TEST_F(MergeTest, AMergeIntoEightBesideThreeEightsChainsIntoThirtyTwo) {
    Store({{{2, 4}, 2}, {{2, 3}, 2}, {{3, 2}, 2}, {{4, 0}, 2}, {{1, 2}, 8}, {{1, 1}, 8}, {{1, 0}, 8}});
    GameController* game = Open();
    std::vector<int32_t> scores;
    // SetScore raises the event synchronously, so the list gets one entry per call. Comparing the
    // whole list shows that each merge scored separately and nothing else set the score.
    game->gameState->StateUpdate.Add([&] { scores.push_back(game->gameState->Score()); });
    Move(*game, {4, 0}, {2, 2});
    Settle();
    EXPECT_EQ(scores, (std::vector<int32_t>{8, 40}));
    EXPECT_EQ(BoardOf(*game), (Board{{{2, 2}, 32}}));
    EXPECT_EQ(game->BrickAt({2, 2})->ColorIndex(), 5);
    ExpectConsistent(*game);
}

TEST_F(MergeTest, ThreeInARowDoNotMergeAndTheComingBricksDrop) {
    Store({{{0, 0}, 2}, {{1, 0}, 2}, {{4, 4}, 2}});
    GameController* game = Open();
    std::vector<NumberedBrick*> coming;
    for (auto& next : game->nextBricks) {
        // Three ones cannot make a group of four wherever they land, and they are easy to tell
        // from the twos on the board.
        next->SetNumber(1);
        coming.push_back(next.Get());
    }
    Move(*game, {4, 4}, {2, 0});
    Settle();
    const Board board = BoardOf(*game);
    // Three twos that stayed and three ones that dropped.
    EXPECT_EQ(board.size(), 6u);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(board.at({x, 0}), 2);
    }
    int ones = 0;
    for (auto [cell, number] : board) {
        ones += number == 1 ? 1 : 0;
    }
    EXPECT_EQ(ones, 3);
    EXPECT_EQ(game->gameState->Score(), 0);
    EXPECT_EQ(game->nextBricks.size(), 3u);
    for (auto& next : game->nextBricks) {
        // Compares the objects, not their numbers: the bricks that dropped have left the queue and
        // three others have taken their places.
        EXPECT_EQ(std::count(coming.begin(), coming.end(), next.Get()), 0);
    }
    EXPECT_FALSE(game->isAnimating);
    // The move and the drop are saved.
    auto stored = tessel::GameState::Parse(platform::SettingsStore::Current().GetString(kGameKey));
    EXPECT_EQ(stored->GetField()[tessel::GameState::CellIndex(2, 0, kSide)], 2);
    ExpectConsistent(*game);
}

// The brick in the corner (0, 0) has two neighbours, (1, 0) and (0, 1), and both are taken, so no
// path leads out.
TEST_F(MergeTest, AWalledInBrickRaisesNoPathAndIsDeselected) {
    Store({{{0, 0}, 2}, {{1, 0}, 4}, {{0, 1}, 4}});
    GameController* game = Open();
    auto* warning = Entity::Create("Warning")->AddComponent<NoPathWarning>();
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddParameter(NoPathWarning::kPlayTrigger, platform::AnimatorParameterType::Trigger);
    controller->AddState("Hidden");
    controller->AddState("Shown");
    controller->AddTransition("Hidden", "Shown",
                              {{platform::ConditionMode::If, NoPathWarning::kPlayTrigger}});
    auto* animator = warning->entity()->AddComponent<platform::Animator>();
    animator->SetController(controller);
    // Has to be set before the next frame, because the warning subscribes in Start and does so
    // just once.
    warning->gameController = game;
    Steps(1);
    int warnings = 0;
    game->NoPath.Add([&] { ++warnings; });
    game->OnBrickClick(game->BrickAt({0, 0}));
    EXPECT_EQ(game->currentBrick.Get(), game->BrickAt({0, 0}));
    game->OnCellClick({3, 3});
    // The event is raised within the click itself, so it is counted before any frame passes; the
    // animator needs the following step to act on its trigger.
    EXPECT_EQ(warnings, 1);
    Steps(1);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Shown"));
    EXPECT_FALSE(game->currentBrick);
    EXPECT_EQ(BoardOf(*game), (Board{{{0, 0}, 2}, {{1, 0}, 4}, {{0, 1}, 4}}));
    // With nothing selected a cell click does nothing.
    game->OnCellClick({3, 3});
    EXPECT_EQ(warnings, 1);
}

// A checkerboard of ones and twos keeps equal numbers apart. The moved 2 touches a single other 2,
// at (3, 4), which is too few to merge, so the cell it left is the one place for a coming brick.
TEST_F(MergeTest, TheLastEmptyCellTakesTheFirstComingBrickAndTheFullBoardEndsTheGame) {
    Board board;
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) {
            board[{x, y}] = (x + y) % 2 == 1 ? 2 : 1;
        }
    }
    board.erase({4, 4});
    Store(board, 12);
    GameController* game = Open();
    const int32_t first = game->nextBricks[0]->Number();
    int endings = 0;
    game->GameOver.Add([&] { ++endings; });
    Move(*game, {4, 3}, {4, 4});
    Settle();
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(game->BrickAt({4, 3})->Number(), first);
    EXPECT_EQ(game->BrickAt({4, 4})->Number(), 2);
    // After the game has ended the flag stays set, unlike after an ordinary move.
    EXPECT_TRUE(game->isAnimating);
    auto stored = tessel::GameState::Parse(platform::SettingsStore::Current().GetString(kGameKey));
    // An empty field means no game in progress, so the ended board is not restored, while the
    // score is kept.
    EXPECT_TRUE(stored->GetField().empty());
    EXPECT_EQ(stored->Score(), 12);
}

TEST_F(MergeTest, ReopeningTheSceneRestoresTheBricksAndScoreWhileRestartBeginsAfresh) {
    Store({{{0, 0}, 2}, {{1, 0}, 2}, {{4, 4}, 16}}, 30);
    GameController* game = Open();
    Move(*game, {4, 4}, {4, 0});
    Settle();
    const Board before = BoardOf(*game);
    // Three stored bricks and three dropped ones; the test stops here if the drop did not land, as
    // the comparison after reopening would prove little.
    ASSERT_EQ(before.size(), 6u);
    std::vector<NumberedBrick*> coming;
    for (auto& next : game->nextBricks) {
        coming.push_back(next.Get());
    }

    // Loads the scene again without Store, so the board can come just from what the game itself
    // saved after the move.
    game = Open();
    EXPECT_EQ(BoardOf(*game), before);
    EXPECT_EQ(game->gameState->Score(), 30);
    EXPECT_EQ(game->nextBricks.size(), 3u);
    ExpectConsistent(*game);

    platform::FindFirst<tessel::RestartButton>()->Restart();
    Steps(3);
    // Looked up again, since the restart may have replaced the controller.
    game = platform::FindFirst<GameController>();
    EXPECT_EQ(game->gameState->Score(), 0);
    Board fresh = BoardOf(*game);
    std::vector<int32_t> numbers;
    for (auto [cell, number] : fresh) {
        numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    // Where the first five bricks lie is left open, so their numbers are sorted and compared
    // without the cells.
    EXPECT_EQ(numbers, (std::vector<int32_t>{2, 4, 8, 16, 32}));
    EXPECT_EQ(game->gameState->TopScore(), 30);
}

// Both cases start a second move while the first brick is still travelling. Each writes its own
// board and reloads the scene, so the first leaves nothing to the second.
TEST_F(MergeTest, ASecondMoveDuringATravelLeavesAConsistentGrid) {
    struct Case {
        const char* name;
        // In the first case this is the target of the first move: the grid lists the brick there
        // as soon as it sets off, so BrickAt finds it.
        glm::ivec2 secondFrom;
        glm::ivec2 secondTo;
    };
    for (const Case& c :
         {Case{"the same brick sent on", {0, 4}, {4, 0}}, Case{"another brick", {4, 4}, {2, 2}}}) {
        SCOPED_TRACE(c.name);
        Store({{{0, 0}, 2}, {{4, 4}, 4}});
        GameController* game = Open();
        Move(*game, {0, 0}, {0, 4});
        // Three frames are 0.05 seconds, half of the brick's moveDuration.
        Steps(3);
        EXPECT_FALSE(game->isAnimating);
        Move(*game, c.secondFrom, c.secondTo);
        Settle();
        EXPECT_EQ(game->BrickAt(c.secondTo) != nullptr, true);
        ExpectConsistent(*game);
        EXPECT_FALSE(game->isAnimating);
    }
}

// Shortest paths often tie, so the plain search uses the same neighbour order and the same rule
// that the first to reach a cell keeps it. The paths can then be compared cell by cell, not just
// by length.
TEST_F(MergeTest, GetPathFindsTheSameShortestPathAsAPlainBreadthFirstSearch) {
    struct Grid : tessel::BaseGameController {};
    auto* grid = Entity::Create("Grid")->AddComponent<Grid>();
    const glm::ivec2 size{7, 6};
    // Sets the bounds for GetAdjacentCoords. It must match the size of walls, which is indexed
    // with the neighbours unchecked.
    grid->bricksCount = size;
    auto neighbours = [grid](glm::ivec2 cell) { return grid->GetAdjacentCoords(cell); };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(::testing::Message() << "board " << round);
        std::vector<std::vector<int>> walls(size.x, std::vector<int>(size.y, 0));
        for (auto& column : walls) {
            for (int& wall : column) {
                // Three of the ten possible values, 0 to 2, make a wall, so about 30 percent of
                // the cells are blocked.
                wall = platform::Random::Range(0, 10) < 3 ? 1 : 0;
            }
        }
        const glm::ivec2 start{platform::Random::Range(0, size.x), platform::Random::Range(0, size.y)};
        const glm::ivec2 end{platform::Random::Range(0, size.x), platform::Random::Range(0, size.y)};
        // GetPath tests each cell but the start, so a wall at the end would rule out nearly every
        // path. The start may stay a wall.
        walls[end.x][end.y] = 0;
        // The plain search: distances by waves, each cell's parent the first that reached it.
        std::map<std::pair<int, int>, glm::ivec2> parent;
        std::deque<glm::ivec2> queue{start};
        // Being its own parent marks the start as visited, so the search does not enter it again.
        parent[{start.x, start.y}] = start;
        while (!queue.empty()) {
            const glm::ivec2 cell = queue.front();
            queue.pop_front();
            for (glm::ivec2 next : neighbours(cell)) {
                if (!walls[next.x][next.y] && !parent.count({next.x, next.y})) {
                    parent[{next.x, next.y}] = cell;
                    queue.push_back(next);
                }
            }
        }
        std::vector<glm::ivec2> expected;
        if (parent.count({end.x, end.y})) {
            // Walks back from the end. When start and end are the same cell the loop does not run
            // and the path is that one cell; an end never reached leaves the path empty, as
            // GetPath does.
            for (glm::ivec2 at = end; at != start; at = parent[{at.x, at.y}]) {
                expected.insert(expected.begin(), at);
            }
            expected.insert(expected.begin(), start);
        }
        const auto path = WaveAlgorithm::GetPath<int>(walls, start, end, neighbours,
                                                      [](const int& wall) { return wall == 0; });
        ASSERT_EQ(path, expected);
    }
}

TEST_F(MergeTest, GetAreaListsTheStartThenItsGroupInBreadthFirstOrderWithoutTestingTheStart) {
    struct Grid : tessel::BaseGameController {};
    auto* grid = Entity::Create("Grid")->AddComponent<Grid>();
    grid->bricksCount = {3, 3};
    // Columns of a 3 by 3 board; the start cell (1, 1) holds 0, which the test would refuse.
    const std::vector<std::vector<int>> numbers = {{5, 5, 0}, {5, 0, 5}, {0, 5, 5}};
    const auto area = WaveAlgorithm::GetArea<int>(
        numbers, {1, 1}, [grid](glm::ivec2 cell) { return grid->GetAdjacentCoords(cell); },
        [](const int& number) { return number == 5; });
    // The first four are the neighbours of (1, 1) in the order given. Then (1, 2) adds (2, 2) and
    // (1, 0) adds (0, 0); the corners (0, 2) and (2, 0) hold 0 and are refused.
    EXPECT_EQ(area, (std::vector<glm::ivec2>{{1, 1}, {1, 2}, {1, 0}, {0, 1}, {2, 1}, {2, 2}, {0, 0}}));
}

}  // namespace
}  // namespace Varnesse
