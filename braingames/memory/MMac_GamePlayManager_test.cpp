/*
 * Plays the game on a simulated device, frame by frame. The fixture builds a small scene with
 * numbered templates and a fixed random seed, the helpers wait for a question and press a button,
 * and the tests read the manager's public fields. Which button is right is taken from YN, set when
 * a question opens. Bonuses are added in Update, so a test steps one more frame after the last
 * answer before it reads them.
 */
#include "braingames/memory/MMac_GamePlayManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "braingames/frame/UIManager.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

// Template i shows the number i mod 10, so templates ten apart share their number.
std::string NumberedTemplate(int32_t index) {
    const std::string name = "TestNumbered" + std::to_string(index);
    // Registered only once, since SetUp asks for the same names before each test.
    if (!platform::TemplateRegistry::Has(name)) {
        platform::TemplateRegistry::Register(name, [name, index] {
            Entity* object = Entity::Create(name);
            // The number sits in a child because NumberOf looks for the text under the first
            // child.
            Entity::Create("Number", object)
                ->AddComponent<platform::ui::Text>()
                ->SetText(std::to_string(index % 10));
            return object;
        });
    }
    return name;
}

class MemMachineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 72;
    platform::Device device;
    MMac_GamePlayManager* mm = nullptr;
    UIManager* menu = nullptr;

    void SetUp() override {
        platform::Random::InitState(31);
        Entity* root = Entity::Create("MemMachine");
        menu = root->AddComponent<UIManager>();
        mm = root->AddComponent<MMac_GamePlayManager>();
        // Kept off until StartGame has written the mode, since Start deals the first display from
        // it.
        mm->SetEnabled(false);
        mm->uiman = menu;
        Entity* board = Entity::Create("Board", root);
        mm->game = board;
        mm->instant = Entity::Create("Objects", board);
        // The widest range, in mode 3, ends before 49, so templates 0 to 48 cover each possible
        // draw.
        for (int32_t i = 0; i < 49; ++i) {
            mm->gameObjs.push_back(NumberedTemplate(i));
        }
        for (auto* set : {&mm->spawnPos2, &mm->spawnPos3, &mm->spawnPos4}) {
            // Four places per set are enough for the largest display; with fewer places than
            // objects Starter would log an error and deal nothing.
            for (int i = 0; i < 4; ++i) {
                set->emplace_back(Place("Place", {static_cast<float>(i), 0, 0}));
            }
        }
        mm->ansSpawn = Place("Question", {0, -1, 0});
        mm->yesBtn = Place("QuestionText", {0, 1, 0});
        mm->noBtn = Place("Frame", {0, 1, 0});
        mm->yesMainBtn = Place("YES", {0, 1, 0});
        mm->noMainBtn = Place("NO", {0, 1, 0});
        mm->rightImg = Place("Right", {0, 1, 0});
        mm->wrongImg = Place("Wrong", {0, 1, 0});
    }

    Entity* Place(const char* name, glm::vec3 position) {
        Entity* place = Entity::Create(name, mm->game.Get());
        place->SetLocalPosition(position);
        return place;
    }

    void StartGame(int32_t mode) {
        mm->gameMode = mode;
        mm->SetEnabled(true);
        device.Step(kFrame);
    }

    // The condition is tested before the first step, so one that already holds costs no time.
    // After the limit its final state is returned.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += kFrame) {
            device.Step(kFrame);
        }
        return done();
    }

    std::vector<int32_t> ShownTemplates() const { return {mm->obj.begin(), mm->obj.begin() + mm->objNum}; }

    void WaitForQuestion() {
        // 5 s covers the longest regular wait, a 1 s pause followed by a 3 s display.
        ASSERT_TRUE(StepUntil([&] { return mm->QuestionOpen(); }, 5.0));
    }

    // Answers every question of the next display right (or its first one wrong) after `seconds`.
    void PlayDisplay(bool right, double seconds = 0.5) {
        // cortNum is read again on each pass, because the wait inside may bring a new display with
        // another count; question == 0 secures at least one pass.
        for (int32_t question = 0; question < mm->cortNum || question == 0; ++question) {
            WaitForQuestion();
            device.Advance(seconds);
            // With right false the comparison flips: a YN of YES gives yes = false, so NO is
            // pressed.
            const bool yes = (mm->YN == "YES") == right;
            yes ? mm->YesAns() : mm->NoAns();
            if (!right) {
                break;
            }
        }
        // A question still open here would mean that the display asked more than cortNum said, or
        // went on after a wrong answer.
        ASSERT_FALSE(mm->QuestionOpen());
    }
};

TEST_F(MemMachineTest, TheBeginnerDisplaysGrowWithTheRightDisplays) {
    struct Row {
        int32_t correct;
        int32_t objects;
        int32_t first;
        int32_t end;
    };
    StartGame(1);
    // 4 and 5 right displays lie on both sides of the step that moves the range from 0 to 8 up to
    // 9 to 22.
    for (const Row& row : {Row{0, 1, 0, 9}, Row{1, 2, 0, 9}, Row{4, 2, 0, 9}, Row{5, 2, 9, 23}}) {
        SCOPED_TRACE(::testing::Message() << row.correct << " right displays");
        for (int deal = 0; deal < 30; ++deal) {
            mm->correct = row.correct;
            mm->Starter();
            ASSERT_EQ(mm->objNum, row.objects);
            EXPECT_EQ(mm->cortNum, 1);
            const auto shown = ShownTemplates();
            EXPECT_EQ(std::set<int32_t>(shown.begin(), shown.end()).size(), shown.size()) << "distinct";
            for (int32_t index : shown) {
                EXPECT_GE(index, row.first);
                EXPECT_LT(index, row.end);
            }
            EXPECT_EQ(mm->spawn.size(), row.objects == 1 ? mm->spawnPos3.size() : mm->spawnPos2.size());
            // Starter has scheduled AnswerGen, which would destroy the shown objects. With that
            // call cancelled the test destroys them itself, or thirty deals per row would pile up.
            mm->CancelInvoke();
            for (auto& shownObject : mm->instantiatedObj) {
                if (shownObject) {
                    platform::Destroy(shownObject.Get());
                }
            }
        }
    }
}

// Mode 3 after two right displays shows four objects and asks three questions; a shown object is
// never asked twice in a display.
TEST_F(MemMachineTest, TheAdvancedDisplayAsksThreeQuestionsNeverTheSameShownObjectTwice) {
    // Set before the start, so that the first display already has four objects.
    mm->correct = 2;
    StartGame(3);
    for (int display = 0; display < 25; ++display) {
        ASSERT_TRUE(StepUntil([&] { return mm->objNum == 4 && !mm->QuestionOpen(); }, 5.0));
        std::vector<int32_t> askedShown;
        for (int question = 0; question < 3; ++question) {
            WaitForQuestion();
            EXPECT_EQ(mm->cortNum, 3);
            const auto shown = ShownTemplates();
            const bool wasShown = std::find(shown.begin(), shown.end(), mm->z) != shown.end();
            EXPECT_EQ(wasShown, mm->y == 0);
            if (wasShown) {
                EXPECT_EQ(std::count(askedShown.begin(), askedShown.end(), mm->z), 0) << "asked twice";
                askedShown.push_back(mm->z);
            }
            mm->YN == "YES" ? mm->YesAns() : mm->NoAns();
        }
        // The last right answer raised the count to 3. Starter runs a second later and so reads
        // the 2 written here.
        mm->correct = 2;
    }
}

// A template that was not shown but carries a shown number is a YES.
TEST_F(MemMachineTest, AnObjectIsAskedByItsNumberNotByItsTemplate) {
    StartGame(2);
    int sameNumberNotShown = 0;
    // Each pass answers one question and an intermediate display has two, so 60 passes play at
    // most 30 displays.
    for (int display = 0; display < 60 && sameNumberNotShown < 3; ++display) {
        WaitForQuestion();
        const auto shown = ShownTemplates();
        const bool templateShown = std::find(shown.begin(), shown.end(), mm->z) != shown.end();
        // With template 4 shown, asking about 14 or 24 is a YES, because the fixture's numbers are
        // the index modulo 10.
        const bool numberShown =
            std::any_of(shown.begin(), shown.end(), [&](int32_t t) { return t % 10 == mm->z % 10; });
        EXPECT_EQ(mm->YN, numberShown ? "YES" : "NO");
        if (!templateShown && numberShown) {
            ++sameNumberNotShown;
        }
        mm->YN == "YES" ? mm->YesAns() : mm->NoAns();
    }
    EXPECT_GT(sameNumberNotShown, 0);
}

TEST_F(MemMachineTest, RightThenWrongInTheIntermediateModeKeepsOnlyTheFirstAnswersPoints) {
    StartGame(2);
    WaitForQuestion();
    // The first right answer pays 40 and opens the second question in the same call, so the wait
    // below returns at once.
    mm->YN == "YES" ? mm->YesAns() : mm->NoAns();
    EXPECT_EQ(mm->score, 40);
    WaitForQuestion();
    mm->YN == "YES" ? mm->NoAns() : mm->YesAns();
    // Gives ScoreCalculation its chance to run: the wrong answer left isRight down, so no bonus
    // may appear.
    device.Step(kFrame);
    EXPECT_EQ(mm->score, 40);
    // Counts ended displays, not presses: two answers were given.
    EXPECT_EQ(mm->totalNumberClicked, 1);
    EXPECT_EQ(mm->correct, 0);
    EXPECT_EQ(mm->reactions.size(), 1u) << "wrong answers record no time";
    EXPECT_TRUE(mm->wrongImg->ActiveSelf());
    EXPECT_EQ(mm->cort, 0);
}

TEST_F(MemMachineTest, EachRightDisplayAddsItsBonusAndRightAnswersRecordTheirTimes) {
    struct Case {
        int32_t mode;
        std::vector<int32_t> totals;
    };
    // Mode 2 gives 2 * 40 + 73 = 153, then 2 * 40 + 78 = 158; mode 3 gives 3 * 60 + 126 = 306,
    // then 3 * 60 + 136 = 316. Mode 1 pays nothing per answer, so its totals are the bare bonuses.
    for (const Case& c : {Case{1, {112, 118, 123}}, Case{2, {153, 158}}, Case{3, {306, 316}}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        // Builds a new manager for each mode, so that level, bonuses and score start over.
        TearDown();
        platform::Destroy(mm->entity());
        device.Step(kFrame);
        SetUp();
        StartGame(c.mode);
        std::vector<int32_t> totals;
        for (size_t display = 0; display < c.totals.size(); ++display) {
            const int32_t before = mm->score;
            PlayDisplay(true, 0.5);
            // Without this step the bonus would be counted to the following display.
            device.Step(kFrame);
            totals.push_back(mm->score - before);
        }
        EXPECT_EQ(totals, c.totals);
        ASSERT_FALSE(mm->reactions.empty());
        for (float time : mm->reactions) {
            EXPECT_NEAR(time, 0.5f, 2 * kFrame) << "each answer timed from its own question";
        }
        EXPECT_EQ(mm->_Score.Get(), nullptr);
    }
}

// A wrong display leaves the bonus where it grew to.
TEST_F(MemMachineTest, TheBonusKeepsGrowingAcrossAWrongDisplay) {
    StartGame(1);
    PlayDisplay(true);
    PlayDisplay(false);
    PlayDisplay(true);
    device.Step(kFrame);
    // The wrong display added nothing and left level and add1 alone, so the second right one pays
    // 118 and the next 123.
    EXPECT_EQ(mm->score, 112 + 118);
    PlayDisplay(true);
    device.Step(kFrame);
    EXPECT_EQ(mm->score, 112 + 118 + 123);
}

TEST_F(MemMachineTest, AnOpenQuestionHoldsTheCountdownByItsOwnFlag) {
    platform::testing::LogCapture log;
    StartGame(1);
    EXPECT_FALSE(menu->questionHold);
    WaitForQuestion();
    EXPECT_TRUE(menu->questionHold);
    EXPECT_FALSE(menu->pause);
    // The first beginner display has a single question. With more, this answer would open the next
    // one and raise the flag again.
    mm->YN == "YES" ? mm->YesAns() : mm->NoAns();
    EXPECT_FALSE(menu->questionHold);
    EXPECT_FALSE(menu->pause);
    device.Step(kFrame);
    EXPECT_EQ(log.Count("Correct"), 1);
    EXPECT_TRUE(log.Contains("Score = 112"));
}

}  // namespace
}  // namespace tessel
