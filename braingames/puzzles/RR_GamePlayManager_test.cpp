/*
 * Plays the rain game frame by frame on a test device and checks its turns, counts, scores and
 * times. The fixture builds a switched-off game with four answer buttons wired to Click; StartGame
 * sets the mode and switches it on, and AnswerNextShower plays one turn. Some tests skip the play
 * and call BoundsFor or ParticlePlay directly. The game-over flag in UIManager is shared between
 * games, so SetUp clears it each time.
 */
#include "braingames/puzzles/RR_GamePlayManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "braingames/frame/UIManager.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/events/PointerEventData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

class RainRipplesTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 72;
    platform::Device device;
    RR_GamePlayManager* rr = nullptr;
    std::array<platform::ui::Button*, 4> answerButtons{};

    // The game entity is switched off before the manager is added, so the references can be filled
    // in and the mode chosen before StartGame lets it run. The random seed is fixed to make the
    // draws repeatable.
    void SetUp() override {
        platform::Random::InitState(4);
        UIManager::nonTimerGameOver = false;
        Entity* game = Entity::Create("RainRipples");
        game->SetActive(false);
        rr = game->AddComponent<RR_GamePlayManager>();
        rr->isGameActive = true;
        rr->_particleSystem = Effect("Rain", game, false);
        rr->_particleSystem->duration = RR_GamePlayManager::kShowerSeconds;
        rr->rippleParticle = Effect("Ripples", game, true);
        rr->_Score = Text("Score", game);
        rr->_finalScore = Text("FinalScore", game);
        rr->_OutOf = Text("OutOf", game);
        rr->rightImg = Entity::Create("Right", game);
        rr->wrongImg = Entity::Create("Wrong", game);
        for (size_t i = 0; i < 4; ++i) {
            Entity* button = Entity::Create("Answer" + std::to_string(i), game);
            button->SetLocalPosition({static_cast<float>(i), 0, 0});
            button->AddComponent<platform::ui::Image>();
            answerButtons[i] = button->AddComponent<platform::ui::Button>();
            platform::ui::Text* label = Text("Label", button);
            answerButtons[i]->onClick.Add([this, label] { rr->Click(label); });
            rr->buttons[i] = button;
        }
        // Puts the buttons in the state they have between showers: empty labels, image and button
        // disabled.
        rr->DisableButtons();
    }

    platform::ParticleSystem* Effect(const char* name, Entity* parent, bool loop) {
        auto* effect = Entity::Create(name, parent)->AddComponent<platform::ParticleSystem>();
        effect->loop = loop;
        effect->playOnAwake = loop;
        return effect;
    }

    platform::ui::Text* Text(const char* name, Entity* parent) {
        return Entity::Create(name, parent)->AddComponent<platform::ui::Text>();
    }

    void StartGame(int32_t mode) {
        rr->SetGamemode(mode);
        rr->entity()->SetActive(true);
    }

    // Tests the condition before each frame and once more at the end, so one that comes true in
    // the last frame still counts.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += kFrame) {
            device.Step(kFrame);
        }
        return done();
    }

    bool ChoicesShown() const { return answerButtons[0]->Enabled(); }

    std::string LabelOf(size_t button) const {
        return rr->buttons[button]->GetComponentInChildren<platform::ui::Text>()->GetText();
    }

    void Press(size_t button) {
        platform::events::PointerEventData data;
        data.button = platform::events::InputButton::Left;
        answerButtons[button]->OnPointerClick(data);
    }

    // Waits for the next choices, then presses the right one (always button 0) after `wait` seconds.
    void AnswerNextShower(double wait = 0) {
        // Six seconds cover the longest wait, the first: 3 seconds of delay and then a shower of
        // 0.95.
        ASSERT_TRUE(StepUntil([&] { return ChoicesShown(); }, 6.0)) << "a shower ends with choices";
        // The half frame absorbs rounding in the summed time: a wait of 2 seconds takes 144
        // frames, not 145.
        for (double t = 0; t + kFrame / 2 < wait; t += kFrame) {
            device.Step(kFrame);
        }
        // Button 0 gets opt[0], the count itself, and the shuffle moves buttons without changing
        // their labels.
        Press(0);
    }
};

TEST_F(RainRipplesTest, TheBeginnerGameEndsOneSecondAfterItsTenthAnswerWithNoEleventhShower) {
    StartGame(1);
    device.Step(kFrame);
    EXPECT_EQ(rr->_OutOf->GetText(), "1 Out Of 10");
    for (int answer = 1; answer <= 10; ++answer) {
        AnswerNextShower();
        EXPECT_EQ(rr->totalNumberClicked, answer);
    }
    EXPECT_FALSE(*UIManager::nonTimerGameOver);
    // Stops a frame short of the second that IsGameOver waits, to show that the flag isn't raised
    // early.
    device.Advance(1.0 - kFrame);
    EXPECT_FALSE(*UIManager::nonTimerGameOver);
    device.Step(kFrame);
    device.Step(kFrame);
    EXPECT_TRUE(*UIManager::nonTimerGameOver);
    EXPECT_EQ(rr->_OutOf->GetText(), "11 Out Of 10");
    EXPECT_EQ(rr->score, 1300);
    EXPECT_EQ(rr->_finalScore->GetText(), "You Scored: 1300");
    // Five seconds are far more than the second before a next turn and the shower itself would
    // need.
    EXPECT_FALSE(StepUntil([&] { return rr->_particleSystem->IsPlaying() || ChoicesShown(); }, 5.0))
        << "no eleventh shower";
}

// The first three showers come after 0, 1 and 2 answers and draw from {1, 3}, so 1 or 2. The
// fourth comes after 3 answers and draws from {2, 6}, so 2 to 5. Twelve seeds give enough draws to
// see both early counts and more than one later count.
TEST_F(RainRipplesTest, CountsGrowWithTheAnswersGivenAndTheLowerBoundIsTheOnlyOneDrawn) {
    std::set<int32_t> early;
    std::set<int32_t> fourth;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        TearDown();
        SetUp();
        platform::Random::InitState(seed);
        StartGame(2);
        for (int shower = 0; shower < 4; ++shower) {
            ASSERT_TRUE(StepUntil([&] { return ChoicesShown(); }, 6.0));
            (shower < 3 ? early : fourth).insert(rr->correctAns);
            if (rr->correctAns == 1) {
                EXPECT_EQ((std::vector<std::string>{LabelOf(0), LabelOf(1), LabelOf(2), LabelOf(3)}),
                          (std::vector<std::string>{"1", "2", "0", "3"}));
            }
            // Alternates the right button 0 with button 1, which is one too high, so the bounds
            // are seen to grow with answers given rather than with right answers.
            Press(static_cast<size_t>(shower % 2));
        }
        rr->entity()->SetActive(false);
        platform::Destroy(rr->entity());
        device.Step(kFrame);
    }
    EXPECT_EQ(early, (std::set<int32_t>{1, 2}));
    EXPECT_GE(*fourth.begin(), 2);
    EXPECT_LE(*fourth.rbegin(), 5);
    EXPECT_GT(fourth.size(), 1u);
}

TEST_F(RainRipplesTest, TheBoundsFollowTheAnswersGiven) {
    using B = RR_GamePlayManager::CountBounds;
    // The pairs sit at the edges of the bands, such as 2 and 3 or 15 and 16; 40 lies beyond the
    // longest game of 20 answers.
    const std::vector<std::pair<int32_t, B>> table = {
        {0, {1, 3}},  {2, {1, 3}},    {3, {2, 6}},    {5, {4, 6}},    {8, {6, 8}},   {9, {7, 9}},
        {11, {7, 9}}, {12, {10, 12}}, {15, {10, 12}}, {16, {11, 14}}, {40, {11, 14}}};
    for (auto [answers, bounds] : table) {
        const B got = RR_GamePlayManager::BoundsFor(answers);
        EXPECT_EQ(got.min, bounds.min) << answers;
        EXPECT_EQ(got.max, bounds.max) << answers;
    }
}

TEST_F(RainRipplesTest, TheShowerLetsFallAsManyDropsAsItsCount) {
    // Any mode with a length would do; with mode 0 ParticlePlay returns before it starts the rain.
    rr->SetGamemode(3);
    for (int32_t count = 1; count <= 13; ++count) {
        // Leaves a single number to draw: bounds 5 and 6 can give nothing but 5.
        rr->minRipple = count;
        rr->maxRipple = count + 1;
        rr->ParticlePlay();
        EXPECT_EQ(rr->correctAns, count);
        device.Advance(1.2);
        EXPECT_FALSE(rr->_particleSystem->IsPlaying());
        EXPECT_EQ(rr->_particleSystem->ParticleCount(), count);
    }
}

TEST_F(RainRipplesTest, ButtonsStayOffUntilTheNextShowerEndsAndClicksMeanwhileAreIgnored) {
    StartGame(1);
    AnswerNextShower();
    ASSERT_EQ(rr->totalNumberClicked, 1);
    bool sawRain = false;
    while (!ChoicesShown()) {
        // Presses all four buttons in every frame until the choices return, which covers both the
        // pause after the answer and the whole shower.
        for (size_t i = 0; i < 4; ++i) {
            Press(i);
            EXPECT_EQ(LabelOf(i), "");
        }
        sawRain |= rr->_particleSystem->IsPlaying();
        ASSERT_LT(platform::Time::Now(), 20.0);
        device.Step(kFrame);
    }
    EXPECT_TRUE(sawRain);
    EXPECT_EQ(rr->totalNumberClicked, 1);
    EXPECT_EQ(rr->_OutOf->GetText(), "2 Out Of 10");

    // The choices are on show again here, so it is the inactive game that makes Click ignore this
    // press.
    rr->isGameActive = false;
    Press(0);
    EXPECT_EQ(rr->totalNumberClicked, 1) << "answers wait for the game to be active";
}

TEST_F(RainRipplesTest, ReactionTimesAddUpAndTheirMeanIsKeptAtTheEnd) {
    StartGame(1);
    for (double wait : {2.0, 3.0, 4.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}) {
        AnswerNextShower(wait);
    }
    // 2 + 3 + 4 seconds, with a frame of tolerance for each real wait. The zero waits add nothing,
    // because Update adds time before it shows the choices and the press comes in that same frame.
    EXPECT_NEAR(rr->responsetime, 9.0f, 3 * kFrame);
    ASSERT_TRUE(StepUntil([&] { return *UIManager::nonTimerGameOver; }, 2.0));
    EXPECT_FLOAT_EQ(rr->finalReactionTime, rr->responsetime / 10);
}

TEST_F(RainRipplesTest, AWrongAnswerShowsTheCrossAndScoresNothing) {
    StartGame(1);
    ASSERT_TRUE(StepUntil([&] { return ChoicesShown(); }, 6.0));
    // Button 3 holds the count plus 2, so it is wrong for whatever count was drawn.
    Press(3);
    EXPECT_TRUE(rr->wrongImg->ActiveSelf());
    EXPECT_EQ(rr->score, 0);
    EXPECT_EQ(rr->correct, 0);
    EXPECT_EQ(rr->totalNumberClicked, 1);
    // Just past the second after which DoCheckImages hides the cross.
    device.Advance(1.1);
    EXPECT_FALSE(rr->wrongImg->ActiveSelf());
}

}  // namespace
}  // namespace tessel
