/*
 * Plays the block-counting game on a simulated device and checks its boards, answers, scoring and
 * end. The fixture builds a manager with three layouts, four labelled buttons and a disabled
 * timer; Play then enables the timer to let the first board through. Tests either call GenerateMap
 * directly or answer and step past the delay before the next board. Helpers turn block positions
 * back into cells, so walks are checked from what stands in the scene.
 */
#include "braingames/puzzles/QB_GamePlayManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "braingames/frame/Timer.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;
using Coord = QB_GamePlayManager::Coord;

// Registers a cube under the name only if it is not there yet, since SetUp asks for the same names
// before every test. Returning the name lets the call be assigned straight to a prefab field.
std::string QuickBlocksCubeTemplate(const std::string& name) {
    if (!platform::TemplateRegistry::Has(name)) {
        platform::TemplateRegistry::Register(name, [name] {
            Entity* cube = Entity::Create(name);
            cube->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateCube());
            cube->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(
                std::make_shared<platform::Material>("QuickBlocksTest"));
            return cube;
        });
    }
    return name;
}

// The default seed of 0 makes the manager play the layout with its own default of 33.
QB_GamePlayManager::Map QuickBlocksTestLayout(int32_t columns, int32_t rows, int32_t seed = 0) {
    QB_GamePlayManager::Map map;
    map.mapSize = {columns, rows};
    map.seed = seed;
    map.foregroundColour = platform::Color::Red();
    map.backgroundColour = platform::Color::Blue();
    return map;
}

// Holds the scene shared by the tests. Members are initialised in declared order, so the device
// exists before the first entity and root before the timer placed on it.
class QuickBlocksTest : public ::testing::Test {
protected:
    platform::Device device;
    Entity* root = Entity::Create("QuickBlocks");
    Timer* timer = root->AddComponent<Timer>();
    QB_GamePlayManager* qb = nullptr;
    double frame = 1.0 / 72;

    void SetUp() override {
        // A fixed random state makes start cells and steps repeat from run to run.
        platform::Random::InitState(3);
        // Holds the manager in its waiting routine until a test enables the timer.
        timer->SetEnabled(false);
        Entity* play = Entity::Create("Play", root);
        // A position away from the origin shows up any cell arithmetic that forgets to work
        // relative to the manager.
        play->SetPosition({0, 1.4f, 1.5f});
        qb = play->AddComponent<QB_GamePlayManager>();
        qb->tilePrefab = QuickBlocksCubeTemplate("QuickBlocksTestTile");
        qb->obstaclePrefab = QuickBlocksCubeTemplate("QuickBlocksTestBlock");
        qb->maps = {QuickBlocksTestLayout(6, 6), QuickBlocksTestLayout(7, 6), QuickBlocksTestLayout(7, 7)};
        for (size_t k = 0; k < 4; ++k) {
            Entity* button = Entity::Create("Answer" + std::to_string(k), root);
            Entity::Create("Label", button)->AddComponent<platform::ui::Text>();
            // Buttons begin hidden so that a test can see the game show them.
            button->SetActive(false);
            qb->_gameButtons[k] = button->AddComponent<platform::ui::Button>();
        }
    }

    // Steps once with the timer off, so the manager is already waiting, and once with it on, so
    // the routine starts the game. The mode is set first because the first board draws its count
    // from that mode's table.
    void Play(int32_t mode) {
        qb->gameMode = mode;
        device.Step(frame);
        timer->SetEnabled(true);
        device.Step(frame);
        ASSERT_TRUE(qb->isPlaying);
    }

    // Rounds up to whole frames: 0.6 seconds at 72 frames a second takes 44 steps, enough to pass
    // the half-second wait for the next board.
    void StepFor(double seconds) {
        for (double t = 0; t < seconds; t += frame) {
            device.Step(frame);
        }
    }

    std::string Count() const { return std::to_string(qb->currentMap->obstacleCount); }

    // A multiset ignores the shuffled order of the buttons yet still shows a number offered twice.
    std::multiset<std::string> Offered() const {
        std::multiset<std::string> offered;
        for (const auto& button : qb->_gameButtons) {
            offered.insert(button->entity()->GetComponentInChildren<platform::ui::Text>(true)->GetText());
        }
        return offered;
    }

    // The cell under a block of the board on show.
    Coord CellOf(const Entity* block) const {
        // Undoes CoordToPosition: on 7 columns an x offset of -3 tiles gives -3 + 3.5 - 0.5 = 0.
        // Rounding absorbs float error, and the height is ignored because blocks are raised above
        // the tiles.
        const glm::vec3 offset = (block->Position() - qb->entity()->Position()) / qb->tileSize;
        return {static_cast<int32_t>(std::lround(offset.x + qb->currentMap->mapSize.x / 2.0f - 0.5f)),
                static_cast<int32_t>(std::lround(offset.z + qb->currentMap->mapSize.y / 2.0f - 0.5f))};
    }

    // Keeps the order of Obstacles, which is the order the blocks were placed in, so neighbours in
    // the list are consecutive steps.
    std::vector<Coord> Walk() const {
        std::vector<Coord> cells;
        for (const auto& block : qb->Obstacles) {
            cells.push_back(CellOf(block.Get()));
        }
        return cells;
    }

    int32_t MapHolders() const {
        int32_t holders = 0;
        for (const Entity* child : qb->entity()->Children()) {
            // A holder already marked for destruction is not counted, as it may still be listed
            // among the children.
            holders += child->Name() == "Generated Map" && !child->IsDestroyPending() ? 1 : 0;
        }
        return holders;
    }
};

TEST_F(QuickBlocksTest, ShuffleIsRepeatablePerSeedAndTilesSitAroundTheManager) {
    std::vector<int32_t> a{0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<int32_t> b = a;
    // Two equal lists shuffled with one seed must agree, and the result must still hold each entry
    // once.
    QB_GamePlayManager::ShuffleArray(a, 1234);
    QB_GamePlayManager::ShuffleArray(b, 1234);
    EXPECT_EQ(a, b);
    EXPECT_THAT(a, ::testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    std::vector<Coord> cells{{0, 0}, {1, 0}, {0, 1}};
    QB_GamePlayManager::ShuffleArray(cells, 5);
    EXPECT_THAT(cells, ::testing::UnorderedElementsAre(Coord{0, 0}, Coord{1, 0}, Coord{0, 1}));

    Play(1);
    qb->mapIndex = 1;  // 7 x 6 tiles
    qb->GenerateMap();
    const glm::vec3 corner = qb->CoordToPosition(0, 0) - qb->entity()->Position();
    EXPECT_NEAR(corner.x, qb->tileSize * -3.0f, 1e-6f);
    EXPECT_NEAR(corner.y, qb->tileSize * -1.4f, 1e-6f);
    EXPECT_NEAR(corner.z, qb->tileSize * -2.5f, 1e-6f);
}

TEST_F(QuickBlocksTest, WaitsForTheTimerThenDealsTheFirstBoard) {
    qb->gameMode = 2;
    // A full second with the timer off must leave no board and no visible button.
    StepFor(1.0);
    EXPECT_FALSE(qb->isPlaying);
    EXPECT_FALSE(qb->mapHolder);
    EXPECT_FALSE(qb->_gameButtons[0]->entity()->ActiveSelf());
    timer->SetEnabled(true);
    device.Step(frame);
    EXPECT_TRUE(qb->isPlaying);
    EXPECT_TRUE(qb->_gameButtons[0]->entity()->ActiveSelf());
    EXPECT_EQ(static_cast<int32_t>(qb->Obstacles.size()), qb->currentMap->obstacleCount);
    EXPECT_EQ(qb->level, &qb->levelTwoCollection);
}

TEST_F(QuickBlocksTest, RightAnswersScoreByTheNextLayout) {
    struct Case {
        size_t layouts;
        std::vector<int32_t> increments;
    };
    // With three layouts the index after each right answer runs 1, 2, 0, 1, 2, giving 80 plus 0, 5
    // or 10. With one layout it stays 0, so each answer pays 80.
    for (const Case& c : {Case{3, {85, 90, 80, 85, 90}}, Case{1, {80, 80, 80}}}) {
        SCOPED_TRACE(::testing::Message() << c.layouts << " layouts");
        qb->maps.resize(c.layouts);
        qb->score = 0;
        qb->correct = 0;
        if (!qb->isPlaying) {
            Play(1);
        }
        std::vector<int32_t> increments;
        for (size_t i = 0; i < c.increments.size(); ++i) {
            const int32_t before = qb->score;
            qb->CheckAnswer(Count());
            increments.push_back(qb->score - before);
            StepFor(0.6);
        }
        EXPECT_EQ(increments, c.increments);
        EXPECT_EQ(qb->correct, static_cast<int32_t>(c.increments.size()));
    }
}

TEST_F(QuickBlocksTest, SeedZeroPlaysAsThirtyThreeAndAWrongAnswerDrawsALowerSeed) {
    Play(1);
    EXPECT_EQ(qb->maps[0].seed, 33);
    // From seed 1 the only lower draw is 0, so the result is certain. The next board then turns
    // that 0 back into 33.
    qb->maps[0].seed = 1;
    qb->CheckAnswer("0");  // never a choice: every count is at least 2
    EXPECT_EQ(qb->maps[0].seed, 0);
    EXPECT_EQ(qb->mapIndex, 0);
    EXPECT_EQ(qb->totalNumberClicked, 1);
    EXPECT_EQ(qb->correct, 0);
    StepFor(0.6);
    EXPECT_EQ(qb->maps[0].seed, 33);
}

TEST_F(QuickBlocksTest, ACountOfTwoOffersOneToFourAndOnlyTwoIsRight) {
    Play(1);
    // Three of the 48 entries in the first table are 2, so many boards are dealt until one comes
    // up. Stepping a frame each time moves the clock that feeds the shuffle seed.
    for (int32_t i = 0; i < 500 && qb->currentMap->obstacleCount != 2; ++i) {
        device.Step(frame);
        qb->GenerateMap();
    }
    ASSERT_EQ(qb->currentMap->obstacleCount, 2);
    EXPECT_EQ(Offered(), (std::multiset<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(qb->Obstacles.size(), 2u);
    // No frame passes between the two answers, so both are judged against the same board.
    qb->CheckAnswer("1");
    EXPECT_EQ(qb->correct, 0);
    qb->CheckAnswer("2");
    EXPECT_EQ(qb->correct, 1);
}

TEST_F(QuickBlocksTest, WalksAreOrthogonalAndDistinctAndAdvancedBlocksStandOnDistinctCells) {
    for (int32_t mode : {1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode);
        // Changing the mode during play is enough, because GenerateMap picks the count table anew
        // for each board.
        qb->gameMode = mode;
        if (!qb->isPlaying) {
            Play(mode);
        }
        for (int32_t board = 0; board < 40; ++board) {
            device.Step(frame);
            qb->mapIndex = board % 3;
            qb->GenerateMap();
            const std::vector<Coord> walk = Walk();
            ASSERT_EQ(static_cast<int32_t>(walk.size()), qb->currentMap->obstacleCount);
            EXPECT_EQ(std::set<Coord>(walk.begin(), walk.end()).size(), walk.size());
            // Mode 3 takes its cells from the shuffled queue, so only the other modes must move
            // exactly one cell sideways or up and down per block.
            for (size_t i = 1; mode != 3 && i < walk.size(); ++i) {
                EXPECT_EQ(std::abs(walk[i].x - walk[i - 1].x) + std::abs(walk[i].y - walk[i - 1].y), 1);
            }
            EXPECT_EQ(MapHolders(), 1);
            // Tiles and blocks share the holder: 6 x 6 tiles with 7 blocks make 43 children.
            // Leftovers of an abandoned attempt would raise the number.
            EXPECT_EQ(qb->mapHolder->ChildCount(),
                      qb->currentMap->mapSize.x * qb->currentMap->mapSize.y + qb->currentMap->obstacleCount);
        }
    }
}

TEST_F(QuickBlocksTest, WalksThatRunIntoADeadEndLeaveNothingBehind) {
    // Thirteen of fifteen cells for the longest intermediate walk: many walks end in a corner.
    qb->maps = {QuickBlocksTestLayout(3, 5)};
    Play(2);
    for (int32_t board = 0; board < 60; ++board) {
        device.Step(frame);
        qb->GenerateMap();
        ASSERT_EQ(static_cast<int32_t>(qb->Obstacles.size()), qb->currentMap->obstacleCount);
        EXPECT_EQ(MapHolders(), 1);
        // Checked right after GenerateMap with no frame in between, so tiles and blocks of failed
        // walks must already be gone by then.
        EXPECT_EQ(qb->mapHolder->ChildCount(), 15 + qb->currentMap->obstacleCount);
    }
}

TEST_F(QuickBlocksTest, ALayoutWithoutRoomIsLeftOutAndAWalkThatCannotFitGivesUp) {
    platform::testing::LogCapture log;
    // Thirteen blocks need fourteen cells, so 2 x 7 just fits while 3 x 4, with twelve, does not.
    const auto kept = QB_GamePlayManager::LayoutsWithRoom(
        {QuickBlocksTestLayout(6, 6), QuickBlocksTestLayout(3, 4), QuickBlocksTestLayout(2, 7)});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(
        log.Contains("QuickBlocks: a layout of 3 x 4 tiles has no room for 13 blocks; it is left out"));

    qb->maps = {QuickBlocksTestLayout(1, 2)};  // three cells for the shortest walk
    Play(1);
    // Only the start of the message is matched, because the count it names is drawn at random.
    EXPECT_TRUE(log.ContainsPrefix("QuickBlocks: no walk of "));
    EXPECT_TRUE(qb->Obstacles.empty());
    StepFor(0.2);  // the board is not built again every frame
}

TEST_F(QuickBlocksTest, TimeUpEndsTheGameOnceAndRemovesABoardThatArrivesLate) {
    int32_t scored = 0;
    qb->onFirstGameOver = [&scored] { ++scored; };
    Play(1);
    // Queues another board half a second ahead, so that it arrives after the time has run out.
    qb->CheckAnswer(Count());
    timer->timeUp = true;
    device.Step(frame);
    EXPECT_TRUE(qb->gameOver);
    EXPECT_FALSE(qb->_gameButtons[2]->entity()->ActiveSelf());
    device.Step(frame);
    EXPECT_FALSE(qb->mapHolder);
    StepFor(0.7);  // the answer's board is built, then removed the next frame
    EXPECT_FALSE(qb->mapHolder);
    EXPECT_EQ(MapHolders(), 0);
    // The late board sends the manager through its game-over step a second time, yet the callback
    // has run once.
    EXPECT_EQ(scored, 1);
}

}  // namespace
}  // namespace tessel
