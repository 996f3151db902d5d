/*
 * Plays MathBubbles on a simulated device with a board built by hand under the part names the
 * manager looks up. Play writes the mode, switches the manager on and lets it choose its first
 * target; Click then presses a bubble and steps one frame so that Update sees the changed slots.
 * The tests follow rounds through judgement, reset and next target, and check the draws, the hint,
 * the scoring and the floating holders. Several write EquationValue or holder positions directly
 * to force a case that the random draws would seldom give.
 */
#include "braingames/frame/numbers/MB_GamePlayManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "braingames/frame/numbers/NumberBubble.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/render/TextMesh.h"

namespace tessel {
namespace {

using platform::Entity;

constexpr double kBubbleFrame = 1.0 / 50;

// The text child is created before the component is added, so it is already there when
// NumberBubble arrives.
NumberBubble* AddTestBubble(const std::string& name, Entity* parent) {
    Entity* bubble = Entity::Create(name, parent);
    bubble->SetTag("Bubble" + name);
    Entity::Create("Value", bubble)->AddComponent<platform::TextMesh>();
    return bubble->AddComponent<NumberBubble>();
}

class MathBubblesTest : public ::testing::Test {
protected:
    // Each bubble gets its own holder at its own place, from (-250, -360) for the first to (450,
    // -80) for the eighth, so a holder put back wrongly would show.
    void SetUp() override {
        platform::Random::InitState(20);
        root = Entity::Create("MathBubbles");
        manager = root->AddComponent<MB_GamePlayManager>();
        manager->SetEnabled(false);
        Entity* board = Entity::Create("Board", root);
        board->SetActive(false);
        manager->game = board;
        for (const char* slot :
             {"FirstEquationComponent", "SecondEquationComponent", "ThirdEquationComponent"}) {
            Entity::Create(slot, board);
        }
        Entity* target = Entity::Create("AnswerEquationComponent", board);
        targetText = Entity::Create("Sum", target)->AddComponent<platform::TextMesh>();
        Entity* hintHome = Entity::Create("AnswerBubbleHolder", board);
        for (int i = 1; i <= 8; ++i) {
            Entity* holder = Entity::Create("Holder" + std::to_string(i), board);
            holder->SetLocalPosition(
                {-350.0f + 100.0f * static_cast<float>(i), -400.0f + 40.0f * static_cast<float>(i), 0});
            bubbles.push_back(AddTestBubble(std::to_string(i), holder));
        }
        // The name "9" lies outside the "1" to "8" that Starter looks up, so the hint never
        // becomes one of the eight numbered bubbles.
        hint = AddTestBubble("9", hintHome);
        manager->newAnswer = hint->entity();
        manager->rightImg = Entity::Create("Right", root);
        manager->wrongImg = Entity::Create("Wrong", root);
    }
    void Play(int mode) {
        manager->gameMode = mode;
        manager->SetEnabled(true);
        // Two frames leave room for Start and for the Starter call it puts off with a zero delay.
        device.StepFrames(2, kBubbleFrame);
    }
    void StepSeconds(double seconds) {
        device.StepFrames(static_cast<int>(seconds / kBubbleFrame + 0.5), kBubbleFrame);
    }
    void Click(NumberBubble* bubble) {
        bubble->BubbleValueInput();
        device.StepFrames(1, kBubbleFrame);
    }
    NumberBubble* Of(const platform::Ref<Entity>& bubble) { return bubble->GetComponent<NumberBubble>(); }
    // A free bubble that is not one of the target's.
    NumberBubble* Other() {
        for (NumberBubble* bubble : bubbles) {
            if (bubble->entity() != manager->AnswerBubbleOne.Get() &&
                bubble->entity() != manager->AnswerBubbleTwo.Get() && !bubble->InSlot()) {
                return bubble;
            }
        }
        return nullptr;
    }
    // 0.65 s after a judgement is past the reset at 0.4 s, the emptying of the slots at 0.5 s and
    // the new target at 0.6 s.
    void NextTarget() { StepSeconds(MB_GamePlayManager::kNextTargetSeconds + 0.05); }
    Entity* Slot(int index) const {
        return (index == 0   ? manager->FirstEquationComponent
                : index == 1 ? manager->SecondEquationComponent
                             : manager->ThirdEquationComponent)
            .Get();
    }

    // The scope takes the device's address, so the device must be built first and destroyed last.
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* root = nullptr;
    MB_GamePlayManager* manager = nullptr;
    platform::TextMesh* targetText = nullptr;
    std::vector<NumberBubble*> bubbles;
    NumberBubble* hint = nullptr;
};

TEST(MathBubblesDrawTest, ReversedBoundsIncludeTheFirstAndLeaveOutTheSecond) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Random::InitState(3);
    struct Case {
        int first;
        int second;
        int lowest;
        int highest;
    };
    // The first three cases pass the higher bound first, as the manager does, and the last passes
    // them in rising order: 10 and -10 must reach both -9 and 10, while 0 and 5 stop at 4.
    for (const Case& c : {Case{10, 0, 1, 10}, Case{10, -10, -9, 10}, Case{9, 0, 1, 9}, Case{0, 5, 0, 4}}) {
        SCOPED_TRACE(::testing::Message() << c.first << ", " << c.second);
        std::vector<int> seen;
        // The widest case has 20 possible values, so 3000 draws practically cannot miss either
        // end.
        for (int draw = 0; draw < 3000; ++draw) {
            seen.push_back(MB_GamePlayManager::DrawBetween(c.first, c.second));
        }
        EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), c.lowest);
        EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), c.highest);
    }
}

TEST_F(MathBubblesTest, TheFirstTargetComesFromTheTemplateBoundsThenTheModesBoundsHold) {
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        if (mode > 1) {
            platform::DestroyImmediate(root);
            // SetUp appends to this list, so the pointers to the destroyed bubbles must go first,
            // or the loops below would follow them.
            bubbles.clear();
            SetUp();
        }
        Play(mode);
        // The template bounds of 9 and 0 give 1 to 9 in every mode, because the mode's own bounds
        // are written only after the first draw.
        for (NumberBubble* bubble : bubbles) {
            EXPECT_GE(bubble->BubbleValue, 1);
            EXPECT_LE(bubble->BubbleValue, 9);
        }
        EXPECT_EQ(targetText->Text(), std::to_string(manager->EquationValue));
        EXPECT_EQ(Slot(2)->ActiveSelf(), mode == 3);
        EXPECT_EQ(manager->randomLow, mode == 1 ? 0 : -10);
        bool negative = false;
        // 40 resets of eight bubbles make 320 draws, enough for a negative value to turn up
        // whenever the bounds allow one.
        for (int reset = 0; reset < 40; ++reset) {
            manager->ResetValuesAfterCHeck();
            for (NumberBubble* bubble : bubbles) {
                EXPECT_GE(bubble->BubbleValue, mode == 1 ? 1 : -9);
                EXPECT_LE(bubble->BubbleValue, 10);
                negative = negative || bubble->BubbleValue < 0;
            }
        }
        EXPECT_EQ(negative, mode != 1);
    }
}

TEST_F(MathBubblesTest, TheHintCarriesTheMissingValueEvenOutsideTheBoundsAndKeepsItWhenABubbleGoesBack) {
    Play(1);
    EXPECT_FALSE(hint->entity()->ActiveSelf());
    // A first-round bubble is at most 9, so a target of 25 leaves at least 16 missing, more than a
    // drawn bubble can carry.
    manager->EquationValue = 25;
    NumberBubble* first = bubbles[0];
    NumberBubble* second = bubbles[1];
    Click(first);
    EXPECT_EQ(first->entity()->Parent(), Slot(0));
    EXPECT_EQ(manager->SumValue, first->BubbleValue);
    ASSERT_TRUE(hint->entity()->ActiveSelf());
    const int missing = 25 - first->BubbleValue;
    EXPECT_EQ(hint->BubbleValue, missing);
    EXPECT_GT(missing, 10) << "beyond the bubbles' bounds";
    // A second click on a slotted bubble sends it home and takes its value out of the sum. With
    // the first slot empty Update no longer calls ShowHint, so the hint stays up with its old
    // value.
    Click(first);
    EXPECT_EQ(manager->SumValue, 0);
    EXPECT_EQ(first->entity()->Parent()->Name(), "Holder1");
    EXPECT_TRUE(hint->entity()->ActiveSelf());
    EXPECT_EQ(hint->BubbleValue, missing) << "the hint keeps its last value";
    Click(second);
    EXPECT_EQ(hint->BubbleValue, 25 - second->BubbleValue);
    // The hint goes into the last slot and brings the sum to 25 whatever the other bubble holds,
    // so the round is judged right.
    Click(hint);
    EXPECT_EQ(hint->entity()->Parent(), Slot(1));
    EXPECT_EQ(manager->totalNumberClicked, 1);
    EXPECT_EQ(manager->correct, 1) << "the hint completes the sum";
}

TEST_F(MathBubblesTest, OneJudgementPerTargetWhateverTheSlotsDoAfterIt) {
    Play(2);
    Click(Other());
    Click(Other());
    EXPECT_EQ(manager->totalNumberClicked, 1);
    NumberBubble* placed = Slot(1)->GetChild(0)->GetComponent<NumberBubble>();
    // These three clicks take 0.06 s, well before the reset at 0.4 s, so the last slot empties and
    // fills again within the same round.
    Click(placed);
    Click(Other());
    Click(placed);
    EXPECT_EQ(manager->totalNumberClicked, 1);
    NextTarget();
    EXPECT_EQ(Slot(0)->ChildCount(), 0);
    EXPECT_EQ(Slot(1)->ChildCount(), 0);
    EXPECT_FALSE(hint->entity()->ActiveSelf());
    Click(Other());
    Click(Other());
    EXPECT_EQ(manager->totalNumberClicked, 2);
}

TEST_F(MathBubblesTest, RightAnswersInARowBring203_206_209AndAWrongOneStartsAgain) {
    Play(1);
    std::vector<int> earned;
    auto answer = [&](bool right) {
        const int before = manager->score;
        if (right) {
            Click(Of(manager->AnswerBubbleOne));
            Click(Of(manager->AnswerBubbleTwo));
        } else {
            // Two bubbles add up to 20 at most, so 1000 makes the answer wrong whichever ones are
            // clicked.
            manager->EquationValue = 1000;
            Click(Other());
            Click(Other());
        }
        earned.push_back(manager->score - before);
        NextTarget();
    };
    for (bool right : {true, true, true, false, true}) {
        answer(right);
    }
    EXPECT_EQ(earned, (std::vector<int>{203, 206, 209, 0, 203}));
    EXPECT_EQ(manager->correct, 4);
    EXPECT_EQ(manager->totalNumberClicked, 5);
}

TEST_F(MathBubblesTest, HoldersFloatUpAndWrapAt260SparingTheTargetsBubblesAndTheSlotted) {
    Play(2);
    // The holders may float only 2 s after the target is chosen, so this steps just past that
    // wait.
    StepSeconds(MB_GamePlayManager::kStillSeconds + 0.05);
    ASSERT_TRUE(manager->startTranslate);
    Entity* holder = bubbles[5]->entity()->Parent();
    const float before = holder->LocalPosition().y;
    StepSeconds(1.0);
    EXPECT_NEAR(holder->LocalPosition().y - before, 0.05f, 0.003f);

    Entity* spared = manager->AnswerBubbleOne.Get();
    NumberBubble* slotted = Other();
    Click(slotted);
    const int sparedValue = Of(manager->AnswerBubbleOne)->BubbleValue;
    const int slottedValue = slotted->BubbleValue;
    NumberBubble* freeBubble = Other();
    ASSERT_NE(freeBubble, nullptr);
    const float freeX = freeBubble->parent->LocalPosition().x;
    int changed = 0;
    for (int round = 0; round < 30; ++round) {
        for (NumberBubble* bubble : bubbles) {
            Entity* moved = bubble->parent.Get();
            // At 0.05 a second a holder rises 0.001 in a frame, so starting 0.0005 below the top
            // takes every holder over it in a single step.
            moved->SetLocalPosition({moved->LocalPosition().x, NumberBubble::kTop - 0.0005f, 0});
        }
        const int free = freeBubble->BubbleValue;
        device.StepFrames(1, kBubbleFrame);
        for (NumberBubble* bubble : bubbles) {
            // The slotted bubble's own holder is included: parent still names that holder while
            // the bubble itself lies in the slot, so the holder wraps empty.
            EXPECT_FLOAT_EQ(bubble->parent->LocalPosition().y, NumberBubble::kBottom);
        }
        changed += freeBubble->BubbleValue != free ? 1 : 0;
        EXPECT_FLOAT_EQ(freeBubble->parent->LocalPosition().x, freeX);
    }
    EXPECT_EQ(spared->GetComponent<NumberBubble>()->BubbleValue, sparedValue);
    EXPECT_EQ(slotted->BubbleValue, slottedValue) << "a bubble in a slot keeps its value";
    EXPECT_EQ(slotted->entity()->Parent(), Slot(0));
    // A redraw may repeat the old value, so fewer than 30 changes in 30 rounds are accepted.
    EXPECT_GT(changed, 20) << "a free bubble comes up with new values";
}

}  // namespace
}  // namespace tessel
