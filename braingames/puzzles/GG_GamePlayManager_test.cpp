/*
 * Plays whole turns on a device stepped by hand and checks scores, deals, verdict timing and the
 * single verdict per click; the difficulty and verdict tables are also tested directly through
 * their static functions. The fixture builds the board and object templates in code, StartGame
 * sets the mode before enabling the manager, and Answer clicks through GG_Check and steps until
 * the next deal. Waits are bounded in simulated seconds, and the random seed is fixed, so a run
 * repeats.
 */
#include "braingames/puzzles/GG_GamePlayManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "braingames/puzzles/GG_Check.h"
#include "braingames/puzzles/GG_NumHolder.h"
#include "braingames/puzzles/GG_Profiles.h"
#include "platform/animation/Animator.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using platform::Entity;

// Built on first use and shared by all gears. "Idle" is the state a gear is expected to report
// when no verdict state has been played.
std::shared_ptr<const platform::AnimatorController> GearAnimations() {
    static const auto controller = [] {
        auto made = std::make_shared<platform::AnimatorController>();
        made->AddState("Idle");
        for (std::string_view state : GG_Profiles::kGearStates) {
            made->AddState(std::string(state));
        }
        return made;
    }();
    return controller;
}

// SetUp runs for each test and again in Restart, while registered names may still be there. A name
// already present keeps its first builder, so one name must always stand for one profile.
void RegisterOnce(const std::string& name, std::function<Entity*()> build) {
    if (!platform::TemplateRegistry::Has(name)) {
        platform::TemplateRegistry::Register(name, std::move(build));
    }
}

// A gear: its profile and its animator.
std::string GearTemplate(const std::string& name, std::array<int32_t, 5> profile) {
    // Captures by value, because the builder is kept and run after this function has returned.
    RegisterOnce(name, [name, profile] {
        Entity* gear = Entity::Create(name);
        gear->AddComponent<GG_NumHolder>()->numHolder = profile;
        gear->AddComponent<platform::Animator>(GearAnimations());
        return gear;
    });
    return name;
}

// A groove: its profile, its collider and click, and the seat of the gear as its first child.
std::string GrooveTemplate(const std::string& name, std::array<int32_t, 5> profile) {
    RegisterOnce(name, [name, profile] {
        Entity* groove = Entity::Create(name);
        groove->AddComponent<GG_NumHolder>()->numHolder = profile;
        groove->AddComponent<platform::BoxCollider>(glm::vec3(0.4f, 0.4f, 0.05f));
        groove->AddComponent<GG_Check>();
        // Check takes child 0 as the gear's target, so the seat has to be the first child. Its
        // offset also puts the gear's end point 0.1 above the groove's origin, so the two targets
        // differ.
        Entity::Create("Seat", groove)->SetLocalPosition({0, 0.1f, 0});
        return groove;
    });
    return name;
}

class GearsAndGroovesTest : public ::testing::Test {
protected:
    platform::Device device;
    Entity* root = Entity::Create("GearsAndGrooves");
    GG_GamePlayManager* gg = nullptr;
    double frame = 1.0 / 72;

    // Builds everything under root but does not create root, so Restart has to make a new one
    // before calling this.
    void SetUp() override {
        // Reseeding here gives every Restart the same sequence of draws, so cases within a test do
        // not depend on each other.
        platform::Random::InitState(53);
        Entity* mainScale = Entity::Create("Main", root);
        Entity* board = Entity::Create("Board", root);
        board->SetActive(false);
        gg = root->AddComponent<GG_GamePlayManager>();
        // Kept off so that the manager does not start before StartGame has written the mode.
        gg->SetEnabled(false);
        gg->main = mainScale;
        // Has to be set before the Place calls, which hang their entities under gg->game.
        gg->game = board;
        gg->holder = Entity::Create("Holder", board);
        gg->gearSpawn = Place("GearSpawn", {0, 1.2f, 0});
        gg->centerPoint = Place("Centre", {0, -1.0f, 0});
        for (float slot : {-1.5f, -0.5f, 0.5f, 1.5f}) {
            gg->spawn.emplace_back(Place("Slot", {slot, 0, 0}));
        }
        gg->rightImg = Place("Right", {0, 0, 0});
        gg->wrongImg = Place("Wrong", {0, 0, 0});
        gg->rightImg->SetActive(false);
        gg->wrongImg->SetActive(false);
        // Gear and groove i get the same profile, which is what makes them a fitting pair.
        for (int32_t i = 0; i < GG_Profiles::kCount; ++i) {
            gg->gears.push_back(GearTemplate("TestGear" + std::to_string(i), GG_Profiles::Profile(i)));
            gg->grooves.push_back(GrooveTemplate("TestGroove" + std::to_string(i), GG_Profiles::Profile(i)));
        }
    }

    // A fresh copy of the game in place of the one played.
    void Restart() {
        platform::Destroy(root);
        // Steps a frame between the destruction of the old game and the building of the new one.
        // It uses the current frame length, which Restart leaves unchanged.
        device.Step(frame);
        root = Entity::Create("GearsAndGrooves");
        SetUp();
    }

    Entity* Place(const char* name, glm::vec3 position) {
        Entity* place = Entity::Create(name, gg->game.Get());
        place->SetLocalPosition(position);
        return place;
    }

    // A failed ASSERT returns from this helper only, so the calling test goes on after it; the
    // same holds for Answer.
    void StartGame(int32_t mode) {
        gg->gameMode = mode;
        gg->SetEnabled(true);
        ASSERT_TRUE(StepUntil([&] { return Dealt(); }, 2.0));
    }

    // True only between a deal and a click: ans is null from ClearObjs until the next Starter, and
    // the other three mark a slide or a verdict in progress.
    bool Dealt() const { return gg->ans && !gg->firstMove && !gg->checkers && !gg->moveObj; }

    bool StepUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before each step and once more at the end, so a state reached by
        // the last step still counts. At the default frame length, 2 seconds are about 144 steps.
        for (double t = 0; t < seconds && !done(); t += frame) {
            device.Step(frame);
        }
        return done();
    }

    // Clicks the fitting groove (or a distractor) and plays on until the next gear is dealt.
    void Answer(bool right) {
        // Starter stores the fitting groove at index 0 whatever slot it lands in, and every table
        // row deals at least two grooves, so index 1 is a distractor.
        const size_t pick = right ? 0 : 1;
        ASSERT_TRUE(gg->instantiatedobjs[pick]) << "a groove to click";
        gg->instantiatedobjs[pick]->GetComponent<GG_Check>()->Checking();
        ASSERT_TRUE(gg->firstMove);
        // ClearObjs empties moveObj right after the outcome is shown, so this marks the verdict.
        // The next deal follows 1 second later, inside the 2 second limit below.
        ASSERT_TRUE(StepUntil([&] { return gg->moveObj.Get() == nullptr; }, 10.0)) << "a verdict";
        ASSERT_TRUE(StepUntil([&] { return Dealt(); }, 2.0)) << "the next gear";
    }

    std::vector<int32_t> Increments(const std::vector<bool>& answers) {
        std::vector<int32_t> increments;
        for (bool right : answers) {
            const int32_t before = gg->score;
            Answer(right);
            // Answer returns only after the next deal, by when Update has had many frames to add
            // the points; read straight after the verdict, the score could still be the old one.
            increments.push_back(gg->score - before);
        }
        return increments;
    }
};

TEST_F(GearsAndGroovesTest, RightAnswersScoreByModeAndAWrongOneAddsNothingNorMovesTheIncrements) {
    struct Case {
        int32_t mode;
        std::vector<int32_t> increments;
    };
    // The first amount comes from the level 1 table, later ones from the running increment. In
    // mode 2 that is 255 and 260, then 290 at the fourth right answer, 295, then 325 at the sixth
    // and 330.
    for (const Case& c : {Case{1, {200, 205, 235, 265, 270}}, Case{2, {250, 255, 260, 290, 295, 325, 330}},
                          Case{3, {300, 320, 340, 360, 405, 425}}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        // A new manager is needed for each mode, since level, correct and the increments carry
        // over from turn to turn.
        Restart();
        StartGame(c.mode);
        EXPECT_EQ(Increments(std::vector<bool>(c.increments.size(), true)), c.increments);
        EXPECT_EQ(gg->correct, static_cast<int32_t>(c.increments.size()));
        EXPECT_EQ(gg->totalNumberClicked, static_cast<int32_t>(c.increments.size()));
    }
}

TEST_F(GearsAndGroovesTest, AWrongAnswerCountsAClickButNoPointsAndTheNextRightOneTakesTheNextIncrement) {
    StartGame(1);
    // The jump to 235 follows the count of right answers, not of clicks: it comes on the fifth
    // click, when correct reaches 3. add1 then stands at 235 + 5 = 240.
    EXPECT_THAT(Increments({true, false, true, false, true}), ::testing::ElementsAre(200, 0, 205, 0, 235));
    EXPECT_EQ(gg->correct, 3);
    EXPECT_EQ(gg->totalNumberClicked, 5);
    EXPECT_EQ(gg->add1, 240);
}

TEST_F(GearsAndGroovesTest, TheDifficultyTableGivesRangesGroovesAndSeries) {
    using D = GG_GamePlayManager::Difficulty;
    // Compares field by field, as Difficulty defines no equality; an empty optional counts as not
    // the same.
    auto same = [](std::optional<D> got, D want) {
        return got && got->first == want.first && got->last == want.last && got->grooves == want.grooves &&
               got->series == want.series;
    };
    EXPECT_TRUE(same(GG_GamePlayManager::DifficultyFor(1, 2), {0, 8, 2, 2}));
    EXPECT_TRUE(same(GG_GamePlayManager::DifficultyFor(1, 9), {18, 29, 3, 3}));
    EXPECT_TRUE(same(GG_GamePlayManager::DifficultyFor(2, 0), {9, 29, 3, 3}));
    // The narrow row for one right answer sits between two wide ones, so 0, 1 and 2 are all
    // checked.
    EXPECT_TRUE(same(GG_GamePlayManager::DifficultyFor(2, 1), {15, 20, 3, 3}));
    EXPECT_TRUE(same(GG_GamePlayManager::DifficultyFor(2, 2), {9, 29, 3, 3}));
    EXPECT_TRUE(same(GG_GamePlayManager::DifficultyFor(2, 6), {42, 47, 4, 4}));
    EXPECT_TRUE(same(GG_GamePlayManager::DifficultyFor(2, 7), {30, 47, 4, 4}));
    EXPECT_TRUE(same(GG_GamePlayManager::DifficultyFor(3, 5), {52, 61, 4, 5}));
    EXPECT_TRUE(same(GG_GamePlayManager::DifficultyFor(3, 6), {58, 80, 4, 5}));
    EXPECT_FALSE(GG_GamePlayManager::DifficultyFor(0, 0));
}

// Mode 2 after one right answer deals gears 15 to 20 with three grooves, after two 9 to 29 again; the
// fitting groove and the distractors take distinct slots, and no distractor is the gear's own groove.
TEST_F(GearsAndGroovesTest, DealsFollowTheRangeOfTheRightAnswersSoFar) {
    StartGame(2);
    Answer(true);
    for (auto [right, first, last] : {std::tuple{1, 15, 20}, std::tuple{2, 9, 29}}) {
        // Sets the count by hand, so the many deals below need no played turns.
        gg->correct = right;
        std::set<int32_t> seen;
        for (int deal = 0; deal < 200; ++deal) {
            gg->ClearObjs();
            // ClearObjs schedules a Starter of its own; cancelling it leaves the direct call below
            // as the only deal in each round.
            gg->CancelInvoke();
            device.Step(frame);
            gg->Starter();
            ASSERT_GE(gg->a, first);
            ASSERT_LE(gg->a, last);
            seen.insert(gg->a);
            ASSERT_EQ(gg->gridNum, 3);
            std::set<glm::vec3::value_type> slots;
            for (int32_t i = 0; i < 3; ++i) {
                Entity* groove = gg->instantiatedobjs[static_cast<size_t>(i)].Get();
                ASSERT_NE(groove, nullptr);
                // The slots differ in x alone, so distinct x values prove distinct slots.
                slots.insert(groove->Position().x);
                const auto& profile = groove->GetComponent<GG_NumHolder>()->numHolder;
                // Holds both ways: the first groove must match the gear's profile, and no
                // distractor may.
                EXPECT_EQ(profile == gg->value, i == 0);
            }
            EXPECT_EQ(slots.size(), 3u);
            EXPECT_EQ(gg->s[0], gg->x);
            EXPECT_EQ(gg->r[static_cast<size_t>(gg->x)], 0);
        }
        // The set is ordered, so its ends are the lowest and highest gear dealt. Both must be
        // reached, which would catch an upper bound left out of the draw; 200 deals over at most
        // 21 gears make a miss very unlikely.
        EXPECT_EQ(*seen.begin(), first);
        EXPECT_EQ(*seen.rbegin(), last);
    }
}

TEST(GearsAndGroovesVerdict, PatternsPlayTheirStatesAndWait) {
    using A = std::array<int32_t, 5>;
    struct Case {
        int32_t series;
        A groove;
        std::vector<std::pair<std::string, float>> states;
        bool right;
        bool listed;
    };
    const A gear{1, 2, 3, 4, 5};
    // Each groove differs from the gear at chosen entries. The unlisted ones break the pattern in
    // different ways: in series 4, {1,9,3,9,5} agrees again at entry 2, and in series 3,
    // {1,9,9,4,9} differs at entry 4, beyond the series.
    for (const Case& c : {
             Case{2, {1, 2, 3, 4, 5}, {{"2Full", 1.5f}}, true, true},
             Case{3, {1, 2, 3, 4, 5}, {{"3Full", 1.5f}}, true, true},
             Case{5, {1, 2, 3, 4, 5}, {{"5Full", 1.7f}}, true, true},
             Case{4, {9, 2, 3, 4, 5}, {{"40", 0.7f}}, false, true},
             Case{4, {1, 2, 9, 9, 5}, {{"4B", 1.1f}}, false, true},
             Case{3, {1, 9, 9, 4, 5}, {{"3A", 0.7f}}, false, true},
             Case{4, {1, 2, 3, 9, 5}, {{"4C", 1.5f}}, false, true},
             Case{5, {1, 2, 3, 4, 9}, {{"5D", 1.7f}}, false, true},
             Case{2, {1, 9, 3, 4, 5}, {{"2A", 0.7f}, {"", 0.3f}}, false, true},
             Case{2, {1, 2, 9, 4, 5}, {{"2A", 0.7f}, {"2B", 1.7f}}, false, false},
             Case{4, {1, 9, 3, 9, 5}, {{"", 1.7f}}, false, false},
             Case{3, {1, 9, 9, 4, 9}, {{"", 1.7f}}, false, false},
         }) {
        // Judge takes the count from its caller, so it is worked out here the way the manager does
        // it.
        int32_t equal = 0;
        for (size_t i = 0; i < 5; ++i) {
            equal += gear[i] == c.groove[i] ? 1 : 0;
        }
        const auto verdict = GG_GamePlayManager::Judge(c.series, equal, gear, c.groove);
        EXPECT_EQ(verdict.states, c.states) << "series " << c.series << " groove " << c.groove[1]
                                            << c.groove[2] << c.groove[3] << c.groove[4];
        EXPECT_EQ(verdict.right, c.right);
        EXPECT_EQ(verdict.listed, c.listed);
    }
}

// Any two gears of a series meet in a pattern of the verdict table.
TEST(GearsAndGroovesVerdict, EveryGrooveOfASeriesGivesAnyOtherGearOfItAVerdict) {
    for (int32_t gear = 0; gear < GG_Profiles::kCount; ++gear) {
        for (int32_t groove = 0; groove < GG_Profiles::kCount; ++groove) {
            const int32_t series = GG_Profiles::Series(gear);
            // Only pairs of one series are judged, with that series as the argument.
            if (GG_Profiles::Series(groove) != series) {
                continue;
            }
            const auto v = GG_Profiles::Profile(gear);
            const auto w = GG_Profiles::Profile(groove);
            int32_t equal = 0;
            for (size_t i = 0; i < 5; ++i) {
                equal += v[i] == w[i] ? 1 : 0;
            }
            const auto verdict = GG_GamePlayManager::Judge(series, equal, v, w);
            ASSERT_TRUE(verdict.listed) << gear << " in " << groove;
            // Also requires the profiles within a series to differ, since two equal ones would
            // give a right answer for different indices.
            ASSERT_EQ(verdict.right, gear == groove) << gear << " in " << groove;
        }
    }
}

// Series 4 with entries 0, 1 and 4 equal and 2 and 3 different: the gear plays "4B" and the cross
// shows 1.1 s later; a pattern outside the table ends as a wrong answer once its 1.7 s are over.
TEST_F(GearsAndGroovesTest, AStuckGearShowsItsStateThenTheCrossAndAnUnlistedPatternEndsWrong) {
    struct Case {
        std::array<int32_t, 5> groove;
        std::string state;
        double wait;
    };
    for (const Case& c : {Case{{1, 2, 8, 9, 0}, "4B", 1.1}, Case{{1, 9, 3, 9, 0}, "Idle", 1.7}}) {
        SCOPED_TRACE(c.state);
        // The state is part of the name because the two cases need different groove profiles, and
        // a registered name keeps its first one.
        const std::string name = "TestGroove_" + c.state;
        GrooveTemplate(name, c.groove);
        const std::string gear = GearTemplate("TestGear_four", {1, 2, 3, 4, 0});
        Restart();
        // Replaces the lists after Restart has filled them and before the first deal. With 81
        // equal entries, up to index 80, any draw gives this gear and groove, so even index 0
        // holds a groove that does not fit.
        gg->gears.assign(81, gear);
        gg->grooves.assign(81, name);
        StartGame(3);
        platform::testing::LogCapture log;
        gg->instantiatedobjs[0]->GetComponent<GG_Check>()->Checking();
        // ani is raised in the same step that starts the verdict state, so the time taken below
        // marks the start of the wait.
        ASSERT_TRUE(StepUntil([&] { return gg->ani; }, 5.0));
        EXPECT_EQ(gg->anim->GetCurrentStateInfo().name, c.state);
        const double verdictAt = platform::Time::Now();
        ASSERT_TRUE(StepUntil([&] { return gg->wrongImg->ActiveSelf(); }, 3.0));
        // Waits end on frame boundaries, so the measured time may be off by about a frame.
        EXPECT_NEAR(platform::Time::Now() - verdictAt, c.wait, 1.5 * frame);
        EXPECT_EQ(log.Count("Uncorrect"), 1);
        // "Uncorrect" contains "correct", so this zero relies on Count matching whole messages.
        EXPECT_EQ(log.Count("correct"), 0);
        EXPECT_TRUE(StepUntil([&] { return Dealt(); }, 2.0)) << "the next gear follows";
        EXPECT_EQ(gg->correct, 0);
        EXPECT_EQ(gg->score, 0);
    }
}

// Every frame of the movement starts a step, and the steps waiting when the gear arrives find it in
// place too: still one verdict and one right answer per click, whatever the frame rate.
TEST_F(GearsAndGroovesTest, OneVerdictPerAnswerAtEveryFrameRate) {
    // The number of overlapping steps changes with the rate: the half-second delay alone spans
    // about 15 frames at 30 per second and 45 at 90.
    for (double rate : {30.0, 72.0, 90.0}) {
        SCOPED_TRACE(::testing::Message() << rate << " frames per second");
        Restart();
        // Set after Restart, so the new game runs at this rate from its first frame.
        frame = 1.0 / rate;
        platform::testing::LogCapture log;
        StartGame(1);
        Increments({true, true, false, true, false});
        EXPECT_EQ(log.Count("correct"), 3);
        EXPECT_EQ(log.Count("Uncorrect"), 2);
        EXPECT_EQ(gg->correct, 3);
        // Three right answers pay 200 + 205 + 235 = 640; a second verdict for one click would
        // raise this sum and the counts above.
        EXPECT_EQ(gg->score, 200 + 205 + 235);
        EXPECT_EQ(gg->totalNumberClicked, 5);
    }
}

}  // namespace
}  // namespace tessel
