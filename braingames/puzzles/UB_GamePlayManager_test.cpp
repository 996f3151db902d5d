/*
 * Plays the game on a stepped device with seeded random numbers and checks the level tables, the
 * layouts, the scoring and when clicks count. SetUp builds the manager switched off; Play writes
 * mode and level before switching it on and then steps frames until the gaps have filled. Clicks
 * go straight to UB_GameObject::Check, without a pointer, and FindGaps collects the points of each
 * one.
 */
#include "braingames/puzzles/UB_GamePlayManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "braingames/puzzles/UB_GameObject.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {
namespace {

using platform::Entity;

std::string UnblockedBlockTemplate(const std::string& name) {
    // SetUp asks for the same names in each test, so a name already registered is left as it is.
    if (!platform::TemplateRegistry::Has(name)) {
        platform::TemplateRegistry::Register(name, [name] {
            Entity* block = Entity::Create(name);
            block->SetLocalScale({150, 150, 40});
            block->AddComponent<UB_GameObject>();
            return block;
        });
    }
    return name;
}

class UnblockedTest : public ::testing::Test {
protected:
    platform::Device device;
    Entity* root = Entity::Create("Unblocked");
    UB_GamePlayManager* ub = nullptr;
    double frame = 1.0 / 72;

    void SetUp() override {
        platform::Random::InitState(37);
        Entity* board = Entity::Create("Board", root);
        board->SetActive(false);
        ub = root->AddComponent<UB_GamePlayManager>();
        // Switched off before the first frame, so that Start and the first wall wait until Play
        // has set the mode.
        ub->SetEnabled(false);
        ub->game = board;
        ub->mainGame = Entity::Create("MainGame", board);
        // A scale other than 1 lets a test see that the blocks take it on.
        ub->mainGame->SetLocalScale({2, 2, 2});
        ub->begPos = Entity::Create("BegPos", board);
        ub->intPos = Entity::Create("IntPos", board);
        ub->advPos = Entity::Create("AdvPos", board);
        // Three templates per mode match the largest colour number in the tables; fewer would cap
        // the choice.
        for (auto* colours : {&ub->blockType0, &ub->blockType1, &ub->blockType2}) {
            for (int32_t c = 0; c < 3; ++c) {
                colours->push_back(UnblockedBlockTemplate("UnblockedTestBlock" + std::to_string(c)));
            }
        }
    }

    void StepFor(double seconds) {
        for (double t = 0; t < seconds; t += frame) {
            device.Step(frame);
        }
    }

    // Starts at `level` and waits until the gaps have filled again.
    void Play(int32_t mode, int32_t level = 0) {
        ub->gameMode = mode;
        ub->level = level;
        ub->SetEnabled(true);
        StepUntilReady();
    }

    // The longest wait is an advanced wall, 0.5 s until it appears and 4.5 s with open gaps, well
    // under the limit of 8 s. A failed assertion here leaves only this helper, and the test goes
    // on.
    void StepUntilReady() {
        for (double t = 0; t < 8 && !(ub->readyToCheck && !ub->blck.empty()); t += frame) {
            device.Step(frame);
        }
        ASSERT_TRUE(ub->readyToCheck);
    }

    std::vector<UB_GameObject*> Blocks(bool gaps) const {
        std::vector<UB_GameObject*> found;
        for (const auto& block : ub->blck) {
            // A found gap stays in blck until the wall is cleared, so blocks already on their way
            // out are skipped.
            if (block && block->ans == gaps && !block->entity()->IsDestroyPending()) {
                found.push_back(block.Get());
            }
        }
        return found;
    }

    int32_t Click(UB_GameObject* block) {
        const int32_t before = ub->score;
        block->Check();
        return ub->score - before;
    }

    // Clicks every gap block of the wall; the points of each click.
    std::vector<int32_t> FindGaps() {
        std::vector<int32_t> points;
        // Blocks returns its own list, so the loop survives the last click, which empties blck.
        for (UB_GameObject* gap : Blocks(true)) {
            points.push_back(Click(gap));
        }
        return points;
    }
};

TEST_F(UnblockedTest, LevelTablesGiveTheWallAndItsLayout) {
    struct Case {
        int32_t mode, level, rows, blocks, gaps, colours;
    };
    // Takes levels on a row's start, between two rows and past the table's end: advanced level 1
    // still uses the row from 0, intermediate level 99 the last one.
    for (const Case& c : {Case{1, 0, 3, 9, 1, 3}, Case{1, 3, 3, 9, 2, 3}, Case{1, 45, 9, 25, 7, 2},
                          Case{2, 16, 7, 18, 6, 2}, Case{2, 20, 9, 21, 6, 1}, Case{2, 99, 10, 24, 8, 2},
                          Case{3, 1, 2, 10, 4, 3}, Case{3, 19, 5, 25, 7, 2}, Case{3, 40, 5, 25, 8, 1}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " level " << c.level);
        const auto size = UB_GamePlayManager::SizeAt(c.mode, c.level);
        EXPECT_EQ(size.rows, c.rows);
        EXPECT_EQ(size.blocks, c.blocks);
        EXPECT_EQ(size.gaps, c.gaps);
        EXPECT_EQ(size.colours, c.colours);
    }
    EXPECT_EQ(UB_GamePlayManager::LayoutPlace(1, 5), glm::vec2(340, 170));
    EXPECT_EQ(UB_GamePlayManager::LayoutPlace(2, 3), glm::vec2(50, 90));
    EXPECT_EQ(UB_GamePlayManager::LayoutPlace(2, 6), glm::vec2(160, 180));
    EXPECT_EQ(UB_GamePlayManager::LayoutPlace(3, 6), glm::vec2(210, 210));
}

TEST_F(UnblockedTest, IntermediateElevenBlocksFillRowsOfThreeAndTwo) {
    Play(2);
    ASSERT_EQ(ub->blck.size(), 11u);
    std::map<float, int32_t> rows;
    for (const auto& block : ub->blck) {
        // The map sorts by height, so the counts come out from the bottom row up.
        ++rows[block->entity()->LocalPosition().y];
    }
    std::vector<int32_t> perRow;
    for (const auto& [y, blocks] : rows) {
        perRow.push_back(blocks);
    }
    EXPECT_THAT(perRow, ::testing::ElementsAre(3, 2, 3, 2, 1));
    for (size_t i = 0; i < ub->blck.size(); ++i) {
        EXPECT_EQ(ub->blck[i]->myNumber, static_cast<int32_t>(i));
        EXPECT_EQ(ub->blck[i]->entity()->Parent(), ub->intPos.Get());
        EXPECT_EQ(ub->blck[i]->entity()->LocalScale(), glm::vec3(300, 300, 80)) << "twice the template's";
    }
}

// Level 0 has one gap and three colours, so its only click pays 5 and no streak starts. Level 1
// has two gaps: 5 from the streak, then 5 * 2 = 10. The streak of 5 carries over, so the first
// click at level 2 pays 10.
TEST_F(UnblockedTest, BeginnerWallsScoreFiveThenTheStreakGrows) {
    Play(1);
    EXPECT_THAT(FindGaps(), ::testing::ElementsAre(5));
    EXPECT_EQ(ub->level, 1);
    EXPECT_EQ(ub->addX, 0);
    StepUntilReady();
    EXPECT_THAT(FindGaps(), ::testing::ElementsAre(5, 10));
    StepUntilReady();
    EXPECT_EQ(FindGaps().front(), 10);
    EXPECT_EQ(ub->correct, 5);
    EXPECT_EQ(ub->totalNumberClicked, 5);
}

TEST_F(UnblockedTest, OneColourWallScoresTheStreakOnTop) {
    Play(2, 20);
    // Five clicks raise the streak to 50 and add 150; the sixth pays 12 * 6 + 50 = 122, which
    // makes 272.
    EXPECT_THAT(FindGaps(), ::testing::ElementsAre(10, 20, 30, 40, 50, 122));
    EXPECT_EQ(ub->score, 272);
    EXPECT_EQ(ub->level, 21);
}

TEST_F(UnblockedTest, AWrongBlockKeepsThePartialPointsAndDealsTheSameLevel) {
    Play(1, 4);  // three gaps
    const std::vector<UB_GameObject*> gaps = Blocks(true);
    ASSERT_EQ(gaps.size(), 3u);
    // Two of the three gaps pay 5 and 10, and the wall stays open for the wrong click that
    // follows.
    EXPECT_EQ(Click(gaps[0]) + Click(gaps[1]), 15);
    EXPECT_EQ(Click(Blocks(false).front()), 0);
    EXPECT_EQ(ub->score, 15);
    EXPECT_EQ(ub->addX, 0);
    EXPECT_EQ(ub->level, 4);
    // The wall is cleared within the click itself, before another frame runs.
    EXPECT_TRUE(ub->blck.empty());
    StepUntilReady();
    EXPECT_EQ(ub->blck.size(), 12u);
    EXPECT_EQ(Blocks(true).size(), 3u);
}

TEST_F(UnblockedTest, ClicksWhileTheGapsAreOpenCountNothing) {
    ub->gameMode = 3;
    ub->SetEnabled(true);
    // The wall appears after 0.5 s and its gaps stay open until about 5 s, so at 1 s the clicks
    // must be ignored and at 5.2 s the wall is ready.
    StepFor(1.0);
    ASSERT_EQ(ub->blck.size(), 10u);
    EXPECT_FALSE(ub->readyToCheck);
    for (UB_GameObject* block : Blocks(false)) {
        block->Check();
    }
    EXPECT_EQ(ub->totalNumberClicked, 0);
    EXPECT_EQ(ub->blck.size(), 10u);
    EXPECT_EQ(Blocks(true).size(), 4u);
    for (UB_GameObject* gap : Blocks(true)) {
        EXPECT_FALSE(gap->entity()->ActiveSelf());
    }
    StepFor(4.2);  // the advanced gaps stay open 4.5 s
    EXPECT_TRUE(ub->readyToCheck);
    for (UB_GameObject* gap : Blocks(true)) {
        EXPECT_TRUE(gap->entity()->ActiveSelf());
    }
}

}  // namespace
}  // namespace tessel
