/*
 * Plays boards of the shape-pair game on a simulated device and checks board sizes, pair counts,
 * judging and score. SetUp builds a switched-off manager with templates and slots; Play sets mode
 * and level before switching it on, then steps past the delay before the first board. Tests read
 * the board back from the slots, press buttons through their click events and step frames, because
 * judging happens in a frame after the click. The answer helpers step 40 frames, enough for the
 * judging and the next board, so they can be called in a row.
 */
#include "braingames/memory/MP_GamePlayManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace tessel {
namespace {

using platform::Entity;

// Twenty shapes "Shape0" to "Shape19", each a button that shows unselected (alpha 0), and the six
// slot sets, for a manager in the mode a test picks.
class MatchingPairsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Random::InitState(21);
        std::vector<std::string> names;
        for (int i = 0; i < 20; ++i) {
            const std::string name = "Shape" + std::to_string(i);
            // The name is captured by value because the factory runs when a board is built, after
            // this loop's string is gone.
            platform::TemplateRegistry::Register("MatchingPairsTest/" + name, [name] {
                Entity* shape = Entity::Create(name);
                shape->AddComponent<platform::ui::RectTransform>();
                auto* button = shape->AddComponent<platform::ui::Button>();
                platform::ui::ColorBlock colors = button->Colors();
                colors.normalColor.a = 0.0f;
                button->SetColors(colors);
                return shape;
            });
            names.push_back("MatchingPairsTest/" + name);
        }
        root = Entity::Create("MatchingPairs");
        manager = root->AddComponent<MP_GamePlayManager>();
        // Off before the lists are filled, so that the manager's start waits for Play and finds
        // the set-up complete.
        manager->SetEnabled(false);
        root->AddComponent<platform::AudioSource>();
        manager->selectSound = std::make_shared<platform::AudioClip>("select", 0.1f);
        // Two lists hold the first twelve names and the third all twenty, since a 20-slot board
        // with three pairs needs 17 different shapes.
        manager->shapes.assign(names.begin(), names.begin() + 12);
        manager->alphaNumeric.assign(names.begin(), names.begin() + 12);
        manager->allShapes = names;
        manager->sp4 = Slots(4);
        manager->sp6 = Slots(6);
        manager->sp9 = Slots(9);
        manager->sp12 = Slots(12);
        manager->sp16 = Slots(16);
        manager->sp20 = Slots(20);
        manager->rightImg = Entity::Create("Right", root);
        manager->wrongImg = Entity::Create("Wrong", root);
    }
    std::vector<platform::Ref<Entity>> Slots(int count) {
        std::vector<platform::Ref<Entity>> slots;
        for (int i = 0; i < count; ++i) {
            // Slots hang under the root, so destroying the root takes them along.
            Entity* slot = Entity::Create("Slot" + std::to_string(count) + "_" + std::to_string(i), root);
            slot->SetLocalPosition({static_cast<float>(i), static_cast<float>(count), 0});
            slots.emplace_back(slot);
        }
        return slots;
    }
    void Play(int mode, int level = 0) {
        manager->gameMode = mode;
        manager->level = level;
        manager->j = level;
        manager->SetEnabled(true);
        device.StepFrames(40);  // the board comes half a second after the start
    }
    std::vector<Entity*> Board() const {
        std::vector<Entity*> copies;
        for (int i = 0; i < manager->x; ++i) {
            for (Entity* copy : manager->rsp[static_cast<size_t>(i)]->Children()) {
                // A destroyed copy can stay among the children until the frame ends; leaving it
                // out makes a cleared board read as empty at once.
                if (!copy->IsDestroyPending()) {
                    copies.push_back(copy);
                }
            }
        }
        return copies;
    }
    // The board's shapes by name: the repeated ones have two buttons.
    std::vector<std::vector<Entity*>> Repeated() const {
        // The map sorts by name, so pairs come in name order, while the two buttons of a pair keep
        // their slot order.
        std::map<std::string, std::vector<Entity*>> byName;
        for (Entity* copy : Board()) {
            byName[copy->Name()].push_back(copy);
        }
        std::vector<std::vector<Entity*>> pairs;
        for (auto& [name, copies] : byName) {
            if (copies.size() == 2) {
                pairs.push_back(copies);
            }
        }
        return pairs;
    }
    // The first shape by name that has one button, or null if there is none, so callers need a
    // board with a single shape.
    Entity* Single() const {
        std::map<std::string, std::vector<Entity*>> byName;
        for (Entity* copy : Board()) {
            byName[copy->Name()].push_back(copy);
        }
        for (auto& [name, copies] : byName) {
            if (copies.size() == 1) {
                return copies[0];
            }
        }
        return nullptr;
    }
    void Select(Entity* shape) { shape->GetComponent<platform::ui::Button>()->onClick.Invoke(); }
    float Alpha(Entity* shape) const {
        return shape->GetComponent<platform::ui::Button>()->Colors().normalColor.a;
    }
    // Selects every repeated shape's two buttons, is judged in the next frame and waits for the next board.
    void AnswerRight() {
        for (const auto& pair : Repeated()) {
            Select(pair[0]);
            Select(pair[1]);
        }
        device.StepFrames(40);
    }
    // A button of a pair and a single shape differ in name, so two selections are enough for a
    // wrong board.
    void AnswerWrong() {
        Select(Repeated()[0][0]);
        Select(Single());
        device.StepFrames(40);
    }

    // Declared before the scope that points to it, so it is constructed first and destroyed last.
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* root = nullptr;
    MP_GamePlayManager* manager = nullptr;
};

TEST_F(MatchingPairsTest, BeginnerBoardsGrowWithTheRightBoards) {
    Play(1);
    ASSERT_EQ(Board().size(), 4u);
    EXPECT_EQ(Repeated().size(), 1u) << "three shapes, one of them twice";
    // Board size after each right board: 6 slots after the first to fourth, 9 after the fifth to
    // tenth, 12 after the eleventh.
    const size_t sizes[] = {6, 6, 6, 6, 9, 9, 9, 9, 9, 9, 12};
    for (size_t right = 0; right < 11; ++right) {
        SCOPED_TRACE(right + 1);
        AnswerRight();
        ASSERT_EQ(Board().size(), sizes[right]);
        EXPECT_EQ(Repeated().size(), 1u);
    }
    EXPECT_EQ(manager->correct, 11);
}

TEST_F(MatchingPairsTest, LargerModesSwitchToMorePairsAndSelections) {
    Play(2, 11);
    EXPECT_EQ(Board().size(), 12u);
    EXPECT_EQ(Repeated().size(), 2u);
    AnswerRight();
    EXPECT_EQ(manager->correct, 1) << "four selections judge the board";
    // The advanced part needs a manager with zeroed counters, so the old tree goes at once and
    // SetUp points root and manager to new objects.
    platform::DestroyImmediate(root);
    SetUp();
    Play(3, 7);
    EXPECT_EQ(Board().size(), 20u);
    EXPECT_EQ(Repeated().size(), 3u);
    AnswerRight();
    EXPECT_EQ(manager->correct, 1);
    EXPECT_EQ(manager->totalNumberClicked, 1);
}

TEST_F(MatchingPairsTest, OnATwoPairBoardTheFirstTwoSelectionsDecideOrWait) {
    Play(3);
    const auto pairs = Repeated();
    Select(pairs[0][0]);
    Select(pairs[0][1]);
    device.StepFrames(1);
    EXPECT_EQ(manager->totalNumberClicked, 0) << "equal first selections wait";
    // Clicking the first again takes back the latest name, the second button's, and looks unselected;
    // the second still looks selected.
    Select(pairs[0][0]);
    EXPECT_EQ(Alpha(pairs[0][0]), 0.0f);
    EXPECT_EQ(Alpha(pairs[0][1]), MP_GamePlayManager::kSelectedAlpha);
    EXPECT_EQ(manager->count, 1);
    EXPECT_FALSE(manager->a[1].has_value());
    device.StepFrames(1);
    EXPECT_EQ(manager->totalNumberClicked, 0);
    // The single's name takes the freed second place and differs from the first, so the board ends
    // without a third or fourth selection.
    Select(Single());
    device.StepFrames(1);
    EXPECT_EQ(manager->totalNumberClicked, 1) << "two different first selections end it at once";
    EXPECT_EQ(manager->correct, 0);
    EXPECT_TRUE(Board().empty());
    device.StepFrames(40);
    EXPECT_EQ(Board().size(), 12u) << "the same level again";
    EXPECT_EQ(Repeated().size(), 2u);
}

TEST_F(MatchingPairsTest, AWrongBoardIsFollowedByOneOfTheSameSize) {
    Play(1);
    AnswerRight();
    ASSERT_EQ(Board().size(), 6u);
    Select(Repeated()[0][0]);
    Select(Single());
    device.StepFrames(1);
    EXPECT_TRUE(manager->wrongImg->ActiveSelf());
    EXPECT_TRUE(Board().empty());
    // That makes 36 frames since the selections and still no board; four more, 40 in all, must
    // bring it, which brackets the delay from both sides.
    device.StepFrames(35);
    EXPECT_TRUE(Board().empty()) << "not before half a second";
    device.StepFrames(4);
    EXPECT_EQ(Board().size(), 6u);
    EXPECT_EQ(manager->level, 1);
}

TEST_F(MatchingPairsTest, RightBoardsInARowScoreMoreAndAWrongOneEndsTheBonus) {
    Play(1);
    // Running totals: the boards add 140, 150, 155, nothing and 145. The bonus of 15 on the third
    // board is down to 5 on the right board after the wrong one.
    const int expected[] = {140, 290, 445, 445, 590};
    const bool right[] = {true, true, true, false, true};
    for (int board = 0; board < 5; ++board) {
        SCOPED_TRACE(board);
        right[board] ? AnswerRight() : AnswerWrong();
        EXPECT_EQ(manager->score, expected[board]);
    }
    EXPECT_EQ(manager->totalNumberClicked, 5);
    EXPECT_EQ(manager->correct, 4);
}

}  // namespace
}  // namespace tessel
