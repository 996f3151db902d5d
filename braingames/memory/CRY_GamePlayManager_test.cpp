/*
 * Plays whole rounds on a simulated device and checks the round table, the order in which objects
 * appear, the end points of the moves, the scoring and the end of the game. The fixture builds the
 * board with the manager switched off; Play sets the mode and switches it on. From there the
 * helpers step frames until positions become active, read targets and distractors from the
 * positions' tags, and answer by calling Check directly. A fixed random seed keeps the deals
 * repeatable.
 */
#include "braingames/memory/CRY_GamePlayManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "braingames/frame/UIManager.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

// Thirty-six kinds "Kind0" to "Kind35" and a board of 6 x 6 spawn positions 0.3 units apart, hidden.
class CrystalObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Random::InitState(17);
        UIManager::nonTimerGameOver = false;
        root = Entity::Create("CrystalObjects");
        manager = root->AddComponent<CRY_GamePlayManager>();
        // Kept off until Play has written gameMode, so that Start and the first round see the
        // chosen mode.
        manager->SetEnabled(false);
        manager->main = root;
        manager->game = Entity::Create("Board", root);
        manager->_OutOF = Entity::Create("OutOf", root)->AddComponent<platform::ui::Text>();
        manager->ObjHolder = Entity::Create("ObjHolder", root);
        manager->spawnPosHolder = Entity::Create("Positions", root);
        for (int i = 0; i < CRY_GamePlayManager::kPositions; ++i) {
            const std::string kind = "Kind" + std::to_string(i);
            platform::TemplateRegistry::Register("CrystalTest/" + kind,
                                                 [kind] { return Entity::Create(kind); });
            manager->gameObjs.push_back("CrystalTest/" + kind);
            // Column i % 6 and row i / 6: position 8 lies at (0.6, 0.3).
            Entity* position = Entity::Create("Pos" + std::to_string(i), manager->spawnPosHolder.Get());
            position->SetLocalPosition(
                {0.3f * static_cast<float>(i % 6), 0.3f * static_cast<float>(i / 6), 0});
            // Inactive from the start, because the helpers take an active position to mean one
            // that accepts clicks.
            position->SetActive(false);
            manager->spawnPos.emplace_back(position);
        }
    }
    void Play(int mode, double frame = 1.0 / 72) {
        manager->gameMode = mode;
        manager->SetEnabled(true);
        device.StepFrames(1, frame);
    }
    std::vector<int> Clickable() const {
        std::vector<int> shown;
        for (int i = 0; i < CRY_GamePlayManager::kPositions; ++i) {
            if (manager->spawnPos[static_cast<size_t>(i)]->ActiveSelf()) {
                shown.push_back(i);
            }
        }
        return shown;
    }
    // The cap of 3000 steps, about 42 s at 72 frames a second, makes a round that never opens fail
    // here instead of looping forever.
    void UntilClickable(double frame = 1.0 / 72) {
        for (int step = 0; step < 3000 && Clickable().empty(); ++step) {
            device.StepFrames(1, frame);
        }
        ASSERT_FALSE(Clickable().empty());
    }
    std::vector<int> Targets() const {
        std::vector<int> found;
        for (int i : Clickable()) {
            if (manager->spawnPos[static_cast<size_t>(i)]->Tag() != "Untagged") {
                found.push_back(i);
            }
        }
        return found;
    }
    // Finds a position that is open but holds no target. With none it gives -1, which Check
    // ignores.
    int Miss() const {
        for (int i : Clickable()) {
            if (manager->spawnPos[static_cast<size_t>(i)]->Tag() == "Untagged") {
                return i;
            }
        }
        return -1;
    }
    void AnswerRight() {
        UntilClickable();
        ExpectNoSharedPositions();
        // The list is built once before the loop, so it stays valid while Check hides the found
        // positions.
        for (int i : Targets()) {
            manager->Check(i);
        }
        // Enough steps for the delayed ClearObjs to run and the next round to be dealt.
        device.StepFrames(80);
    }
    void AnswerWrong() {
        UntilClickable();
        ExpectNoSharedPositions();
        manager->Check(Miss());
        device.StepFrames(80);
    }
    void ExpectNoSharedPositions() const {
        std::set<int32_t> taken;
        // secondNum is the index of the last object, hence the inclusive bound. A repeated
        // position makes insert report false.
        for (int32_t i = 0; i <= manager->secondNum; ++i) {
            EXPECT_TRUE(taken.insert(manager->r[static_cast<size_t>(i)]).second) << "slot " << i;
        }
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* root = nullptr;
    CRY_GamePlayManager* manager = nullptr;
};

TEST_F(CrystalObjectsTest, RoundsFollowTheTableOfModesAndRightRounds) {
    struct Row {
        int mode, from, to, targets, objects, distractors, moves;
    };
    // Each row holds for right-round counts from `from` to `to` inclusive. Objects are targets
    // plus distractors: the first row has target 0 and distractors 1 and 2, so firstNum is 1 and
    // secondNum is 2.
    const Row rows[] = {{1, 0, 0, 1, 3, 2, 1}, {1, 1, 1, 2, 4, 2, 2}, {1, 2, 2, 2, 5, 3, 2},
                        {1, 3, 6, 3, 6, 3, 2}, {1, 7, 9, 3, 7, 4, 2}, {2, 0, 0, 3, 6, 3, 2},
                        {2, 1, 2, 3, 5, 2, 2}, {2, 3, 4, 3, 7, 4, 3}, {2, 5, 7, 3, 8, 5, 3},
                        {2, 8, 9, 3, 9, 6, 3}, {3, 0, 1, 3, 7, 4, 3}, {3, 2, 5, 3, 8, 5, 3},
                        {3, 6, 7, 3, 9, 6, 3}, {3, 8, 9, 3, 10, 7, 3}};
    for (const Row& row : rows) {
        for (int k = row.from; k <= row.to; ++k) {
            SCOPED_TRACE(::testing::Message() << "mode " << row.mode << " correct " << k);
            const auto round = CRY_GamePlayManager::RoundOf(row.mode, k);
            EXPECT_EQ(round.targets, row.targets);
            EXPECT_EQ(round.firstNum, row.targets);
            EXPECT_EQ(round.secondNum + 1, row.objects);
            EXPECT_EQ(round.secondNum - round.firstNum + 1, row.distractors);
            EXPECT_EQ(round.moves, row.moves);
        }
    }
}

TEST_F(CrystalObjectsTest, TheFirstBeginnerRoundShowsOneTargetThenTwoLookAlikeDistractorsAndOneMove) {
    Play(1);
    // Start's text, which stands until Starter runs 0.2 s later.
    EXPECT_EQ(manager->_OutOF->GetText(), "0 of 10");
    device.StepFrames(16);
    EXPECT_EQ(manager->_OutOF->GetText(), "1 / 10");
    ASSERT_EQ(manager->ObjHolder->ChildCount(), 1);
    EXPECT_EQ(manager->ObjHolder->GetChild(0)->Tag(), "Crystal1");
    EXPECT_EQ(manager->spawnPos[static_cast<size_t>(manager->a)]->Tag(), "Crystal1");
    // Steps past the four-second wait before the distractors join the target.
    device.StepFrames(4 * 72 + 30);
    ASSERT_EQ(manager->ObjHolder->ChildCount(), 3);
    EXPECT_EQ(manager->ObjHolder->GetChild(1)->Name(), manager->ObjHolder->GetChild(2)->Name());
    EXPECT_TRUE(Clickable().empty()) << "no click before the last move";
    UntilClickable();
    EXPECT_EQ(manager->count, 1);
    EXPECT_EQ(Clickable().size(), 3u);
    ExpectNoSharedPositions();
    ASSERT_EQ(Targets().size(), 1u);
    manager->Check(Targets()[0]);
    // One find at 20 and the beginner base of 180, with no bonus yet.
    EXPECT_EQ(manager->score, 20 + 180);
    EXPECT_EQ(manager->correct, 1);
}

TEST_F(CrystalObjectsTest, MovesEndExactlyOnTheirPositionsAtAnyRate) {
    for (const double frame : {1.0 / 30, 1.0 / 72, 1.0 / 90}) {
        SCOPED_TRACE(frame);
        // Each rate gets a new board, and SetUp seeds the random numbers again.
        platform::DestroyImmediate(root);
        SetUp();
        Play(2, frame);
        UntilClickable(frame);
        ExpectNoSharedPositions();
        for (int32_t i = 0; i <= manager->secondNum; ++i) {
            // Compared exactly, not within a tolerance: a move has to finish on its position
            // rather than near it.
            EXPECT_EQ(manager->instantiatedObjs[static_cast<size_t>(i)]->Position(),
                      manager->spawnPos[static_cast<size_t>(manager->r[static_cast<size_t>(i)])]->Position());
        }
        EXPECT_EQ(Targets().size(), 3u);
    }
}

TEST_F(CrystalObjectsTest, RightRoundsBringARisingBonusAndAMissKeepsTheFinds) {
    Play(1);
    AnswerRight();
    EXPECT_EQ(manager->score, 200);
    AnswerRight();
    // The second round has two targets, 40 points, and pays 180 + 30, which brings the total to
    // 450.
    EXPECT_EQ(manager->score, 200 + 40 + 210);
    AnswerRight();
    EXPECT_EQ(manager->score, 450 + 40 + 240);
    UntilClickable();
    // With three right rounds behind it this round has three targets, so one find leaves it open
    // for the miss.
    manager->Check(Targets()[0]);
    manager->Check(Miss());
    EXPECT_EQ(manager->score, 730 + 20) << "the find's 20 stay";
    EXPECT_EQ(manager->addX, 0);
    EXPECT_EQ(manager->outOf, 4);
    EXPECT_TRUE(Clickable().empty());
}

TEST_F(CrystalObjectsTest, TenAnsweredRoundsEndTheGameWithTheMeanRoundTime) {
    Play(3);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // Right and wrong rounds alternate, so both kinds are shown to count towards the ten and
        // to record a time.
        round % 2 == 0 ? AnswerRight() : AnswerWrong();
    }
    EXPECT_TRUE(*UIManager::nonTimerGameOver);
    ASSERT_EQ(manager->reactions.size(), 10u);
    float sum = 0;
    for (float seconds : manager->reactions) {
        // The clock runs on through the second between the answer and ClearObjs, so even an
        // instant answer takes longer than 1 s.
        EXPECT_GT(seconds, 1.0f);
        sum += seconds;
    }
    EXPECT_FLOAT_EQ(manager->totalNumberClicked, sum / 10);
}

}  // namespace
}  // namespace tessel
