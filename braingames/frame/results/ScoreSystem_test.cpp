/*
 * Checks the score systems row by row: points, mode locks, result texts, curve, marker and
 * hand-off. Members() pairs each table row with functions that know its manager and score system
 * types, so the loops can treat the games alike. A test calls Build() for a game, Set() for the
 * manager's counters, then either End() to go through the trigger or ScoringSystem() directly, and
 * Restart() before the next game. Bands and thresholds are written out here a second time instead
 * of being read from the table, so changing one in the table means changing it here too.
 */
#include "braingames/frame/results/ScoreSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "braingames/frame/GameHolder.h"
#include "braingames/frame/Timer.h"
#include "braingames/frame/UIManager.h"
#include "braingames/frame/account/Web.h"
#include "braingames/frame/hub/SoundManager.h"
#include "braingames/frame/results/Bezier.h"
#include "braingames/frame/results/ScoreSystemMembers.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "braingames/frame/scores/ThriveloOculusLeaderboardsController.h"
#include "braingames/frame/scores/ThriveloScoresController.h"
#include "braingames/testing/ScoreLayerFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using platform::Entity;

// One shape for the counters of every manager type. The tests fill it by position, so the field
// order matters: {5, 1200, 2.625f, 7} is 5 right, score 1200, 2.625 in the click field and 7
// rounds. Fields a manager lacks are ignored.
struct Counts {
    int32_t correct = 0;
    int32_t score = 0;
    float clicks = 0.0f;
    int32_t outOf = 0;
    std::vector<float> reactions{};
    float finalTime = 0.0f;
};

// One member of the table: adds its manager and its score system to a game's root, and sets the
// manager's counters.
struct MemberCase {
    // The address of a table row, which lives as long as the program.
    const ScoreSystemMember* member;
    // Returns the base type, which lets one test body drive every game.
    std::function<ScoreSystem*(Entity*)> add;
    // Works only after `add` has run on the same root, since it looks the manager up there and
    // uses it unchecked.
    std::function<void(Entity*, const Counts&)> set;
};

// The types reach the two lambdas as template arguments, so nothing is captured. The caller has to
// name the manager, the score system and the row that belong together.
template <typename Manager, typename Scores>
MemberCase Member(const ScoreSystemMember& member) {
    return {&member,
            [](Entity* root) {
                // Disabled, so that the game's own frame step doesn't change the counters a test
                // has set. The component can still be looked up.
                root->AddComponent<Manager>()->SetEnabled(false);
                return root->AddComponent<Scores>();
            },
            [](Entity* root, const Counts& counts) {
                auto* manager = root->GetComponent<Manager>();
                manager->correct = counts.correct;
                manager->score = counts.score;
                // Converts to whatever type the manager's field has: 9.0f becomes 9 in an integer
                // field, and a fraction such as 2.625f survives only in a float one.
                manager->totalNumberClicked =
                    static_cast<decltype(manager->totalNumberClicked)>(counts.clicks);
                if constexpr (requires(const Manager& m) { m.outOf; }) {
                    manager->outOf = counts.outOf;
                }
                // The same condition as in MeanOfAnswerTimes(), so the times are set for just
                // those managers whose mean is taken.
                if constexpr (requires(const Manager& m) {
                                  m.reactions;
                                  m.reaction;
                              }) {
                    manager->reactions = counts.reactions;
                    // The mean is built on top of this field, so a leftover value would go into
                    // it: with 3 left over, times 2 and 4 would give (3 + 2 + 4) / 2 = 4.5 instead
                    // of 3.
                    manager->reaction = 0.0f;
                }
                if constexpr (requires(const Manager& m) { m.finalReactionTime; }) {
                    manager->finalReactionTime = counts.finalTime;
                }
            }};
}

// The whole table, one entry per row. A new row has to be added here to be covered by the loops
// over Members().
const std::vector<MemberCase>& Members() {
    namespace s = scoresystems;
    // Built on the first call and kept, so references from Find() and the pointer in GameCopy stay
    // valid across restarts.
    static const std::vector<MemberCase> members = {
        Member<CirC_GamePlayManager, CirC_ScoreSystem>(s::kCirC),
        Member<CS_GamePlayManager, CS_ScoreSystem>(s::kCS),
        Member<GW_GamePlayManager, GW_ScoreSystem>(s::kGW),
        Member<HB_GamePlayManager, HB_ScoreSystem>(s::kHB),
        Member<MB_GamePlayManager, MB_ScoreSystem>(s::kMB),
        Member<WP_GamePlayManager, WP_ScoreSystem>(s::kWP),
        Member<WW_GamePlayManager, WW_ScoreSystem>(s::kWW),
        Member<BL_GamePlayManager, BL_ScoreSystem>(s::kBL),
        Member<CRY_GamePlayManager, CRY_ScoreSystem>(s::kCRY),
        Member<SC_GamePlayManager, SC_ScoreSystem>(s::kSC),
        Member<SS_GamePlayManager, SS_ScoreSystem>(s::kSS),
        Member<SecretSymbols_GM, SecretSymbols_SS>(s::kSecretSymbols),
        Member<SomethingSimilar_GamePlayManager, SomethingSimilar_ScoreSystem>(s::kSomethingSimilar),
        Member<MMac_GamePlayManager, MMac_ScoreSystem>(s::kMMac),
        Member<MJ_GamePlayManager, MJ_ScoreSystem>(s::kMJ),
        Member<WAM_GamePlayManager, WAM_ScoreSystem>(s::kWAM),
        Member<MP_GamePlayManager, MP_ScoreSystem>(s::kMP),
        Member<varnesse::go::SS_GamePlayManager, varnesse::go::SS_ScoreSystem>(s::kGoSS),
        Member<UB_GamePlayManager, UB_ScoreSystem>(s::kUB),
        Member<GB_GamePlayManager, GB_ScoreSystem>(s::kGB),
        Member<GG_GamePlayManager, GG_ScoreSystem>(s::kGG),
        Member<SUDO_GamePlayManager, SUDO_ScoreSystem>(s::kSUDO),
        Member<PD_GamePlayManager, PD_ScoreSystem>(s::kPD),
        Member<SwapPuzzle_GamePlayManager, SwapPuzzle_ScoreSystem>(s::kSwapPuzzle),
        Member<QB_GamePlayManager, QB_ScoreSystem>(s::kQB),
        Member<RR_GamePlayManager, Varnesse::RR_ScoreManager>(s::kRR),
    };
    return members;
}

// Looks up by prefix because the id isn't unique: SS and go.SS are both 2.
const MemberCase& Find(const char* prefix) {
    for (const MemberCase& c : Members()) {
        // Made into a string to compare the characters; comparing two char pointers would compare
        // addresses.
        if (std::string(c.member->prefix) == prefix) {
            return c;
        }
    }
    // A mistyped prefix fails the test at once instead of testing some other game.
    throw std::logic_error(prefix);
}

// One built game and the handles a test needs on it. It belongs to the scene it was built in, so
// the loops build a new one after each Restart().
struct GameCopy {
    const MemberCase* member = nullptr;
    Entity* root = nullptr;
    ScoreSystem* scores = nullptr;
    // Stays null for rows whose UsesTimer() is false; End() chooses its trigger by that.
    Timer* timer = nullptr;
    Entity* route = nullptr;

    void Set(const Counts& counts) const { member->set(root, counts); }
    // A mode counts as open when its button's collider is enabled.
    bool Clickable(const platform::Ref<Entity>& button) const {
        return button->GetComponent<platform::BoxCollider>()->Enabled();
    }
};

class ScoreSystemTest : public testing::ScoreLayerFixture {
protected:
    // The fixture's own set-up runs first, because the scene is built on the device it provides.
    void SetUp() override {
        ScoreLayerFixture::SetUp();
        BuildScene();
    }

    // The scene's holders: the sound holder with its music source, and the account holder.
    void BuildScene(bool withMain = true) {
        Entity* sounds = Entity::Create("Sounds");
        sm = sounds->AddComponent<varnesse::SoundManager>();
        // The source that the scoring step switches off, and by which the tests tell that the
        // music stopped.
        sm->bgAudio = sounds->AddComponent<platform::AudioSource>();
        if (withMain) {
            Entity* holder = Entity::Create("Main");
            web = holder->AddComponent<Web>();
            sender = holder->AddComponent<ScoreSender>();
            // Added after the account and the sender, so both are already on the holder when it
            // comes.
            holder->AddComponent<Main>();
        }
        // One frame for the holders to start before a game is built.
        Step();
    }

    // Gives the next game a new device and scene. The best scores kept by the headset platform can
    // outlast it, as the WP and CRY result texts show.
    void Restart(bool withMain = true) {
        StartDevice();
        // Cleared because BuildScene() sets these two only with an account holder; Build() tests
        // `web` before using it.
        web = nullptr;
        sender = nullptr;
        BuildScene(withMain);
    }

    // Builds a game with every object the score system refers to. `beforeScores` may add
    // components to the root ahead of the score system, which decides who runs first in a frame.
    GameCopy Build(const MemberCase& member, bool loggedIn = true,
                   const std::function<void(Entity*)>& beforeScores = {}) {
        if (web) {
            web->login = loggedIn;
        }
        GameCopy copy;
        copy.member = &member;
        // Waking is held back until the references below are set, so that no component wakes in a
        // half-built game.
        device->SuspendWake();
        copy.root = Entity::Create(std::string(member.member->prefix) + " (Clone)");
        if (member.member->UsesTimer()) {
            copy.timer = copy.root->AddComponent<Timer>();
            // Disabled, so the test raises and clears the timer's flags by hand and no countdown
            // interferes.
            copy.timer->SetEnabled(false);
        }
        if (beforeScores) {
            beforeScores(copy.root);
        }
        // Adds the manager first and the score system after it, on the same root.
        copy.scores = member.add(copy.root);
        ScoreSystem& s = *copy.scores;
        s.lockInt = Entity::Create("LockInt", copy.root);
        s.lockAdv = Entity::Create("LockAdv", copy.root);
        s.intUnlock = Entity::Create("Intermediate", copy.root);
        s.intUnlock->AddComponent<platform::BoxCollider>();
        s.advUnlock = Entity::Create("Advanced", copy.root);
        s.advUnlock->AddComponent<platform::BoxCollider>();
        s.mImage = Entity::Create("Fill", copy.root)->AddComponent<platform::ui::Image>();
        s.mSlider = Entity::Create("Bar", copy.root)->AddComponent<platform::ui::Slider>();
        s.accuracyText = Entity::Create("Accuracy", copy.root)->AddComponent<platform::TextMesh>();
        s.correctText = Entity::Create("Correct", copy.root)->AddComponent<platform::TextMesh>();
        s.reactionText = Entity::Create("Reaction", copy.root)->AddComponent<platform::TextMesh>();
        s.bestScoreText = Entity::Create("Best", copy.root)->AddComponent<platform::TextMesh>();
        copy.route = Entity::Create("Route", copy.root);
        // A zigzag of six points: x goes 0, 0.2 and so on to 1.0, while y alternates between 0 and
        // 0.1. The last one, child 5, is where the marker has to end.
        for (int i = 0; i < 6; ++i) {
            Entity::Create("P", copy.route)
                ->SetLocalPosition({0.2f * static_cast<float>(i), 0.1f * (i % 2), 0});
        }
        Entity* marker = Entity::Create("Marker", copy.root);
        s.bezier = marker->AddComponent<varnesse::Bezier>();
        s.bezier->routes.emplace_back(copy.route);
        // Shows the score beside the marker; it stays empty when no marker runs.
        s.bezier->scoreText = marker->AddComponent<platform::TextMesh>();
        device->ResumeWake();
        // Lets the new components start, so a test begins with the locks already set.
        Step();
        return copy;
    }

    // The member's end trigger, as its menu and timer raise it; then the frame in which the score
    // system sees it and the one after, when the timer consumes its end.
    void End(const GameCopy& copy) {
        if (copy.timer) {
            copy.timer->timeUp = true;
            copy.timer->oneTimeActivation = true;
            Step();
            // The disabled timer can't consume its own end. Left raised, the flag would make the
            // second frame score the play again.
            copy.timer->oneTimeActivation = false;
        } else {
            UIManager::nonTimerGameOver = true;
            // These flags are static and outlive a play. The play before leaves this one true, and
            // then a newly raised end would not be scored.
            UIManager::HasTriggeredGameOver = false;
            Step();
        }
        Step();
    }

    // Joins accuracy, right answers, reaction and best score with single spaces. When nothing was
    // shown the result is the three spaces alone, which is what the tests compare with.
    std::string Texts(const GameCopy& copy) const {
        const ScoreSystem& s = *copy.scores;
        return s.accuracyText->Text() + " " + s.correctText->Text() + " " + s.reactionText->Text() + " " +
               s.bestScoreText->Text();
    }
    // Counts the hand-offs so far. Tests compare it with a value taken earlier, not with a fixed
    // number.
    static size_t Sends() { return ThriveloScoresController::AllScores->size(); }

    varnesse::SoundManager* sm = nullptr;
    Web* web = nullptr;
    ScoreSender* sender = nullptr;
};

using Bands = std::vector<std::pair<int32_t, int32_t>>;

// Right answers at the edges of each member's point bands, with the points they give.
const Bands& BandEdges(const std::string& prefix) {
    // Each band start appears with the count just below it: 6 gives 1 point and 7 gives 2.
    static const Bands standard = {{2, 0}, {3, 1}, {6, 1}, {7, 2}, {14, 2}, {15, 3}, {30, 3}, {31, 4}};
    static const Bands few = {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}};
    static const Bands quickBlocks = {{4, 0}, {5, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {29, 3}, {30, 4}};
    static const Bands rainRipples = {{2, 0}, {3, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {14, 3}, {15, 4}};
    if (prefix == "BL" || prefix == "MJ" || prefix == "WAM") {
        return few;
    }
    if (prefix == "QB") {
        return quickBlocks;
    }
    // Any prefix not named above falls to the standard bands, MP included, though its scoring step
    // is a short one.
    return prefix == "RR" ? rainRipples : standard;
}

TEST_F(ScoreSystemTest, PointsFollowEachMembersBands) {
    for (const MemberCase& member : Members()) {
        SCOPED_TRACE(member.member->prefix);
        // Logged out, the scoring step still counts points but shows and sends nothing, which is
        // all this test needs.
        GameCopy copy = Build(member, false);
        for (auto [correct, points] : BandEdges(member.member->prefix)) {
            SCOPED_TRACE(correct);
            // Reset so that each expected value comes from this call alone.
            copy.scores->points = 0;
            copy.Set({correct, 100, 40.0f, 10});
            copy.scores->ScoringSystem();
            EXPECT_EQ(copy.scores->points, points);
        }
        Restart();
    }
}

// What each member with mode locks and a hand-off is set to: the id it hands off, the thresholds of
// the intermediate and advanced modes and the maximum of its result curve.
struct Constants {
    const char* prefix;
    int32_t id;
    int32_t intermediate;
    int32_t advanced;
    float curveMaximum;
};
// Leaves out MP and RR, which touch no badge, and QB, which opens modes but never closes them. The
// curve's maximum equals the advanced threshold except for SC and SS.
const std::vector<Constants>& LockingMembers() {
    static const std::vector<Constants> members = {
        {"CirC", 26, 1500, 2500, 2500},
        {"CS", 9, 1600, 2100, 2100},
        {"GW", 55, 2900, 3900, 3900},
        {"HB", 23, 1500, 2500, 2500},
        {"MB", 20, 2500, 3500, 3500},
        {"WP", 58, 1200, 1800, 1800},
        {"WW", 33, 2000, 3600, 3600},
        {"BL", 17, 1600, 2270, 2270},
        {"CRY", 25, 2000, 2800, 2800},
        {"SC", 45, 2600, 3800, 4800},
        {"SS", 2, 2500, 3200, 3500},
        {"SecretSymbols", 10, 2500, 3500, 3500},
        {"SomethingSimilar", 38, 3000, 5500, 5500},
        {"MMac", 31, 1500, 2500, 2500},
        {"MJ", 30, 1000, 1400, 1400},
        {"WAM", 35, 950, 1300, 1300},
        {"go.SS", 2, 2500, 3500, 3500},
        {"UB", 37, 1100, 1500, 1500},
        {"GB", 56, 2500, 2800, 2800},
        {"GG", 53, 2800, 3000, 3000},
        {"SUDO", 49, 1500, 1800, 1800},
        {"PD", 57, 1200, 1800, 1800},
        {"SwapPuzzle", 44, 1340, 1560, 1560},
    };
    return members;
}

TEST_F(ScoreSystemTest, TheModesOpenAtTheirThresholdsWhileLoggedIn) {
    for (const Constants& member : LockingMembers()) {
        SCOPED_TRACE(member.prefix);
        GameCopy copy = Build(Find(member.prefix));
        const ScoreSystem& s = *copy.scores;
        struct Case {
            int32_t best;
            bool login;
            bool intermediate;
            bool advanced;
        };
        const int32_t t1 = member.intermediate;
        const int32_t t2 = member.advanced;
        // For CirC the bests are 1499, 1500, 2499 and 2500, so a threshold itself already opens
        // its mode. The last case keeps 2500 but logs out, and both modes must close again: the
        // locks follow the current state and are not opened for good.
        for (const Case& c :
             {Case{t1 - 1, true, false, false}, Case{t1, true, true, false}, Case{t2 - 1, true, true, false},
              Case{t2, true, true, true}, Case{t2, false, false, false}}) {
            SCOPED_TRACE(c.best);
            web->login = c.login;
            sender->userHighScore = c.best;
            // The locks are worked out in the frame step, so a change of login or best shows only
            // after it.
            Step();
            EXPECT_EQ(s.lockInt->ActiveSelf(), !c.intermediate);
            EXPECT_EQ(copy.Clickable(s.intUnlock), c.intermediate);
            EXPECT_EQ(s.lockAdv->ActiveSelf(), !c.advanced);
            EXPECT_EQ(copy.Clickable(s.advUnlock), c.advanced);
        }
        Restart();
    }
}

// Half the curve's maximum fills half the bar, and the play goes over under the game's id.
TEST_F(ScoreSystemTest, EachMemberHandsOffUnderItsIdOnItsOwnCurve) {
    for (const Constants& member : LockingMembers()) {
        SCOPED_TRACE(member.prefix);
        GameCopy copy = Build(Find(member.prefix));
        // The maxima in the list are all even, so the cast drops nothing: 2270 gives 1135, exactly
        // half.
        const auto half = static_cast<int32_t>(member.curveMaximum / 2);
        // The 8 rounds are there for CRY, which divides by rounds; the other games go by their
        // clicks or a fixed count.
        copy.Set({5, half, 8.0f, 8});
        const size_t before = Sends();
        End(copy);
        EXPECT_EQ(Sends(), before + 1);
        EXPECT_EQ(sender->gameId, member.id);
        EXPECT_EQ(sender->score, half);
        EXPECT_FLOAT_EQ(copy.scores->mSlider->MaxValue(), member.curveMaximum);
        EXPECT_NEAR(copy.scores->mImage->FillAmount(), 0.5f, 0.001f);
        Restart();
    }
}

// The plain template's texts for every member that counts whole clicks over the minute.
TEST_F(ScoreSystemTest, SevenOfNineAndTheTimePerAnswerReadTheSameInEveryPlainMember) {
    // The minute divided by the answers, to two places. Exact halves go to the even digit: 60 / 96
    // = 0.625 reads 0.62 and 60 / 32 = 1.875 reads 1.88. Trailing zeros are dropped, and no
    // answers at all read as the full 60s.
    const std::vector<std::pair<float, std::string>> reactions = {
        {16.0f, "3.75s"}, {96.0f, "0.62s"}, {32.0f, "1.88s"}, {8.0f, "7.5s"}, {0.0f, "60s"}};
    for (const char* prefix :
         {"CirC", "SecretSymbols", "SomethingSimilar", "WAM", "go.SS", "UB", "GG", "SUDO", "PD", "QB"}) {
        SCOPED_TRACE(prefix);
        GameCopy copy = Build(Find(prefix));
        // 7 / 9 is 77.8%, cut to 77 and not rounded up; 60 / 9 reads 6.67s.
        copy.Set({7, 500, 9.0f});
        copy.scores->ScoringSystem();
        EXPECT_EQ(Texts(copy), "77% 7/9 6.67s 500");
        for (const auto& [answers, text] : reactions) {
            copy.Set({0, 0, answers});
            // Called directly, the step runs as often as asked; the once-only rule sits in the end
            // trigger. That is also why QB, which has no trigger, can be in this list.
            copy.scores->ScoringSystem();
            EXPECT_EQ(copy.scores->reactionText->Text(), text) << answers;
        }
        Restart();
    }
}

TEST_F(ScoreSystemTest, TheResultTextsOfEachWayOfCountingAnswers) {
    struct Case {
        const char* prefix;
        Counts counts;
        std::string texts;
    };
    // The divisor differs by row: clicks, rounds answered, pairs found or a fixed number of
    // rounds. SwapPuzzle therefore reads 0/5 with no clicks where CirC's kind reads 0/0. For CRY
    // and MJ the third number is a time, not a count.
    const std::vector<Case> cases = {
        {"CirC", {5, 700, 7.0f}, "71% 5/7 8.57s 700"},
        {"SC", {0, 0, 0.0f}, "0% 0/0 60s 0"},
        {"SS", {0, 0, 0.0f}, "0% 0/0 60s 0"},
        {"MB", {2, 300, 3.0f}, "66% 2/3 20s 300"},
        {"GW", {2, 300, 3.0f}, "66.67% 2/3 20s 300"},
        {"WP", {5, 700, 7.0f}, "71.43% 5/7 8.57s 700"},
        // The headset platform keeps the best of the play before.
        {"WP", {0, 0, 0.0f}, "0% 0/0 60s 700"},
        {"BL", {5, 900, 4.0f}, "50% 5/10 15s 900"},
        {"CRY", {5, 1200, 2.625f, 7}, "71% 5/7 2.62s 1200"},
        {"CRY", {0, 0, 0.0f, 0}, "0% 0/0 60s 1200"},
        // No pair found: nothing to divide by.
        {"MJ", {0, 0, 0.0f}, "0% 0/0 60s 0"},
        {"MJ", {5, 650, 12.5f}, "100% 5/5 12.5s 650"},
        {"GB", {0, 0, 0.0f}, "0% 0/0 60s 0"},
        {"GB", {2, 300, 3.0f}, "66.67% 2/3 20s 300"},
        // Answers given, but no answer time recorded: no mean to take.
        {"MMac", {0, 0, 5.0f, 0, {}}, "0% 0/5 60s 0"},
        {"MMac", {0, 0, 0.0f, 0, {}}, "0% 0/0 60s 0"},
        {"MMac", {3, 900, 4.0f, 0, {1.5f, 2.5f, 4.0f}}, "75% 3/4 2.67s 900"},
        {"SwapPuzzle", {0, 0, 0.0f}, "0% 0/5 60s 0"},
        {"SwapPuzzle", {3, 700, 16.0f}, "60% 3/5 3.75s 700"},
        {"SwapPuzzle", {5, 1500, 24.0f}, "100% 5/5 2.5s 1500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        GameCopy copy = Build(Find(c.prefix));
        copy.Set(c.counts);
        // Goes through the real trigger, so each row's end condition is tested along with its
        // texts.
        End(copy);
        EXPECT_EQ(Texts(copy), c.texts);
        Restart();
    }
}

TEST_F(ScoreSystemTest, LoggedOutTheMusicStopsAndThePointsCountButNothingIsShownOrSent) {
    for (const MemberCase& member : Members()) {
        SCOPED_TRACE(member.member->prefix);
        GameCopy copy = Build(member, false);
        // Above every intermediate threshold in the table, so a badge that stays up does so
        // because of the login, not the score.
        sender->userHighScore = 5000;
        sm->bgAudio->SetEnabled(true);
        // 7 right answers earn at least one point in each set of bands: two in the standard one,
        // four in the one for few answers, one for QB and two for RR. The round count and the
        // answer time serve the rows that read them.
        copy.Set({7, 500, 9.0f, 9, {1.0f}});
        const size_t before = Sends();
        copy.scores->ScoringSystem();
        // A frame in which the locks could open, if the best alone decided.
        Step();
        EXPECT_FALSE(sm->bgAudio->Enabled());
        EXPECT_GT(copy.scores->points, 0);
        EXPECT_EQ(Texts(copy), "   ");
        EXPECT_EQ(copy.scores->bezier->scoreText->Text(), "");
        EXPECT_EQ(Sends(), before);
        // MP and RR leave the badges alone and QB never closes them, so only the other rows are
        // checked.
        if (member.member->steps.locks == ScoreSystemMember::Locks::Both) {
            EXPECT_TRUE(copy.scores->lockInt->ActiveSelf());
            EXPECT_TRUE(copy.scores->lockAdv->ActiveSelf());
            EXPECT_FALSE(copy.Clickable(copy.scores->advUnlock));
        }
        Restart();
    }
}

TEST_F(ScoreSystemTest, OnlySpeedSortAsksForTheBestScoresWhileLoggedOutAndUnblockedOnEveryEnable) {
    Write(kViewer, "QZ_Speed_SpeedSort", 2800);
    Write(kViewer, "QZ_Memory_CircleCount", 2800);
    Write(kViewer, "QZ_Memory_Unblocked", 1200);
    // All three have a stored best, but CirC asks only when logged in, so its value stays 0.
    for (auto [prefix, best] : {std::pair{"SS", 2800}, std::pair{"CirC", 0}, std::pair{"UB", 1200}}) {
        SCOPED_TRACE(prefix);
        Build(Find(prefix), false);
        // Several frames, to give a request time to be answered.
        Step(5);
        EXPECT_EQ(sender->userHighScore, best);
        Restart();
    }
    GameCopy copy = Build(Find("UB"), false);
    Step(5);
    for (int enable = 0; enable < 2; ++enable) {
        // Cleared, so that 1200 can come only from the request made by this enabling.
        sender->userHighScore = 0;
        copy.scores->SetEnabled(false);
        Step();
        copy.scores->SetEnabled(true);
        Step(5);
        EXPECT_EQ(sender->userHighScore, 1200);
        // Logged out, the modes stay locked whatever the best.
        EXPECT_TRUE(copy.scores->lockInt->ActiveSelf());
    }
}

TEST_F(ScoreSystemTest, WithoutTheSceneHolderOnlySpeedSortLeavesTheLocksAlone) {
    for (auto [prefix, idles] : {std::pair{"SS", true}, std::pair{"CirC", false}}) {
        SCOPED_TRACE(prefix);
        // Without the account holder there is no login at all.
        Restart(false);
        GameCopy copy = Build(Find(prefix));
        // Hidden by hand to see who puts it back: CirC treats the missing holder as locked and
        // shows the badge again in the next frame, while SS does nothing and leaves it hidden.
        copy.scores->lockInt->SetActive(false);
        Step();
        EXPECT_EQ(copy.scores->lockInt->ActiveSelf(), !idles);
    }
}

TEST_F(ScoreSystemTest, AScoreAboveTheMaximumFillsTheImageAndTheMarkerEndsAtTheLastPoint) {
    for (const char* prefix : {"CirC", "go.SS"}) {
        SCOPED_TRACE(prefix);
        GameCopy copy = Build(Find(prefix));
        const float maximum = copy.scores->Member().curveMaximum;
        // A fifth above the maximum: 3000 on CirC's curve of 2500.
        copy.Set({10, static_cast<int32_t>(maximum * 1.2f), 12.0f});
        End(copy);
        // The image stops at full, while `curveScore` keeps the uncapped ratio of 1.2.
        EXPECT_FLOAT_EQ(copy.scores->mImage->FillAmount(), 1.0f);
        EXPECT_FLOAT_EQ(copy.scores->curveScore, 1.2f);
        EXPECT_EQ(copy.scores->bezier->scoreText->Text(),
                  std::to_string(static_cast<int32_t>(maximum * 1.2f)));
        // Long enough for the marker to travel the whole route; at 72 steps a second it is a
        // little over two seconds.
        Step(160);
        EXPECT_LT(
            glm::distance(copy.scores->bezier->entity()->Position(), copy.route->GetChild(5)->Position()),
            0.01f);
        // The marker ran once: the end is consumed and nothing scores again.
        const size_t sent = Sends();
        Step(5);
        EXPECT_EQ(Sends(), sent);
        Restart();
    }
}

// The score just handed over becomes the user's best and opens the modes within the frames of
// End(), without a new request for the best scores.
TEST_F(ScoreSystemTest, ANewBestAboveTheAdvancedThresholdOpensBothModesAtOnce) {
    for (const Constants& member : LockingMembers()) {
        SCOPED_TRACE(member.prefix);
        GameCopy copy = Build(Find(member.prefix));
        EXPECT_TRUE(copy.scores->lockInt->ActiveSelf());
        // Carries clicks, rounds and one answer time together, so the same counters suit every row
        // in the list.
        copy.Set({20, member.advanced + 100, 25.0f, 25, {1.0f}});
        End(copy);
        EXPECT_EQ(sender->userHighScore, member.advanced + 100);
        EXPECT_EQ(copy.scores->bestScoreText->Text(), std::to_string(member.advanced + 100));
        EXPECT_FALSE(copy.scores->lockInt->ActiveSelf());
        EXPECT_FALSE(copy.scores->lockAdv->ActiveSelf());
        EXPECT_TRUE(copy.Clickable(copy.scores->advUnlock));
        Restart();
    }
}

TEST_F(ScoreSystemTest, MemMachineAddsTheAnswerTimesAgainOnEveryCall) {
    GameCopy copy = Build(Find("MMac"));
    copy.Set({2, 300, 2.0f, 0, {2.0f, 4.0f}});
    EXPECT_FLOAT_EQ(copy.scores->Reaction(), 3.0f);
    // The manager's total already holds the first mean: (3 + 2 + 4) / 2.
    EXPECT_FLOAT_EQ(copy.scores->Reaction(), 4.5f);
    // The mean is written back to the manager, so Reaction() isn't a plain read for this game and
    // each further call gives another value.
    EXPECT_FLOAT_EQ(copy.root->GetComponent<MMac_GamePlayManager>()->reaction, 4.5f);
}

TEST_F(ScoreSystemTest, SwapPuzzlesScoresOnceWhenTheEndIsRaisedTwice) {
    GameCopy copy = Build(Find("SwapPuzzle"));
    copy.Set({3, 700, 16.0f});
    const size_t before = Sends();
    End(copy);
    // Scoring consumes the end: it lowers the raised flag and marks the end as handled. No menu
    // runs in this scene to do so.
    EXPECT_FALSE(*UIManager::nonTimerGameOver);
    EXPECT_TRUE(*UIManager::HasTriggeredGameOver);
    // Raises the end again but leaves HasTriggeredGameOver true, and that alone has to hold back a
    // second scoring.
    UIManager::nonTimerGameOver = true;
    Step(3);
    EXPECT_EQ(Sends(), before + 1);
    EXPECT_EQ(Texts(copy), "60% 3/5 3.75s 700");
}

// MatchingPairs only stops the music and counts points, in every frame while the time is up; it asks
// for no best, touches no badge and shows nothing.
TEST_F(ScoreSystemTest, MatchingPairsRepeatsItsShortStepWhileTheTimeIsUp) {
    Write(kViewer, "QZ_Logic_MatchingPairs", 4000);
    GameCopy copy = Build(Find("MP"));
    copy.scores->lockInt->SetActive(false);
    Step(5);
    // The stored best is 4000, so a value of 0 after five frames shows that no request was made.
    EXPECT_EQ(sender->userHighScore, 0);
    copy.Set({7, 900, 9.0f});
    // Time being up is enough for this row's trigger, so the test raises nothing else.
    copy.timer->timeUp = true;
    const size_t before = Sends();
    for (int frame = 0; frame < 3; ++frame) {
        // The music goes back on and the points back to 0 before each frame; a step that ran only
        // once would fail in the second round.
        sm->bgAudio->SetEnabled(true);
        copy.scores->points = 0;
        Step();
        EXPECT_FALSE(sm->bgAudio->Enabled());
        // 7 right answers reach the second standard band.
        EXPECT_EQ(copy.scores->points, 2);
    }
    EXPECT_EQ(Sends(), before);
    EXPECT_EQ(Texts(copy), "   ");
    EXPECT_FALSE(copy.scores->lockInt->ActiveSelf());
    EXPECT_TRUE(copy.scores->lockAdv->ActiveSelf());
    // Its curve reaches at least everyone's best.
    sender->globalHighScore = 4200;
    // 4200 is above the row's own 3500 and replaces it as the maximum, so 2100 fills half.
    copy.scores->CurveScoreConverter(2100.0f);
    EXPECT_FLOAT_EQ(copy.scores->mSlider->MaxValue(), 4200.0f);
    EXPECT_FLOAT_EQ(copy.scores->mImage->FillAmount(), 0.5f);
}

// RainRipples stops the music and counts points while its end stays raised, and changes nothing after
// the first frame.
TEST_F(ScoreSystemTest, RainRipplesRepeatsItsStepWithoutChangingAnything) {
    GameCopy copy = Build(Find("RR"));
    // Valid because the RR entry adds exactly this class; the cast gives access to its own
    // `scoreSender`.
    auto* scores = static_cast<Varnesse::RR_ScoreManager*>(copy.scores);
    EXPECT_EQ(scores->scoreSender.Get(), sender);
    copy.Set({10, 800, 12.0f, 0, {}, 2.346f});
    const size_t before = Sends();
    // Raised once and never lowered by the score system, so each frame runs the step again.
    UIManager::nonTimerGameOver = true;
    Step();
    const int32_t points = scores->points;
    // 10 right answers start the third RainRipples band; the standard bands would give 2.
    EXPECT_EQ(points, 3);
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        EXPECT_EQ(scores->points, points);
        EXPECT_TRUE(*UIManager::nonTimerGameOver);
    }
    EXPECT_EQ(Sends(), before);
    EXPECT_EQ(Texts(copy), "   ");
    // The manager's final time of 2.346, rounded to two places.
    EXPECT_FLOAT_EQ(scores->Reaction(), 2.35f);
    // Half of the row's 2600. This curve doesn't follow everyone's best.
    scores->CurveScoreConverter(1300.0f);
    EXPECT_FLOAT_EQ(scores->mImage->FillAmount(), 0.5f);
}

TEST_F(ScoreSystemTest, QuickBlocksOnlyOpensModesAndLogsTheAdvancedOneEveryFrame) {
    GameCopy copy = Build(Find("QB"));
    const ScoreSystem& s = *copy.scores;
    // The scene's badges stand until a best opens them.
    sender->userHighScore = 2499;
    Step();
    EXPECT_TRUE(s.lockInt->ActiveSelf());
    // A best of 2499 is one short, yet the hidden badge isn't shown again: this row opens modes
    // and never closes them.
    s.lockInt->SetActive(false);
    Step();
    EXPECT_FALSE(s.lockInt->ActiveSelf());
    s.lockInt->SetActive(true);

    platform::testing::LogCapture log;
    // Exactly the intermediate threshold; the advanced mode needs 3500, so its line must not be
    // logged yet.
    sender->userHighScore = 2500;
    Step(2);
    EXPECT_FALSE(s.lockInt->ActiveSelf());
    EXPECT_TRUE(s.lockAdv->ActiveSelf());
    EXPECT_EQ(log.Count("Advance unclocked"), 0);
    sender->userHighScore = 3600;
    Step(3);
    EXPECT_FALSE(s.lockAdv->ActiveSelf());
    EXPECT_TRUE(copy.Clickable(s.advUnlock));
    // One line per frame, so the opening is repeated as long as the best is high enough. The text
    // has to match the logged one letter for letter.
    EXPECT_EQ(log.Count("Advance unclocked"), 3);
    // Logged out it neither opens nor closes.
    web->login = false;
    // Neither the logout nor a best of 0 brings a badge back.
    sender->userHighScore = 0;
    Step(2);
    EXPECT_FALSE(s.lockAdv->ActiveSelf());
    EXPECT_EQ(log.Count("Advance unclocked"), 3);
}

TEST_F(ScoreSystemTest, QuickBlocksIsScoredOnlyWhenItsGameCallsAndHandsOffAsGameThree) {
    GameCopy copy = Build(Find("QB"));
    copy.Set({12, 2100, 20.0f});
    // Both timer flags are up, which would score a row with End::Timer; End::None ignores them.
    copy.timer->timeUp = true;
    copy.timer->oneTimeActivation = true;
    const size_t before = Sends();
    Step(3);
    EXPECT_EQ(Sends(), before);

    // Below the row's 3500, so the curve keeps its own maximum. Further down 4200 exceeds it and
    // takes over.
    sender->globalHighScore = 3000;
    copy.scores->ScoringSystem();
    EXPECT_EQ(Sends(), before + 1);
    EXPECT_EQ(sender->gameId, 3);
    // 12 right answers lie between 10 and 20 in the QuickBlocks bands.
    EXPECT_EQ(sender->points, 2);
    EXPECT_FLOAT_EQ(copy.scores->mSlider->MaxValue(), 3500.0f);
    // A curve that follows everyone's best has no marker, so the marker's text stays empty
    // although the score was sent.
    EXPECT_EQ(copy.scores->bezier->scoreText->Text(), "");
    sender->globalHighScore = 4200;
    copy.scores->CurveScoreConverter(2100.0f);
    EXPECT_FLOAT_EQ(copy.scores->mSlider->MaxValue(), 4200.0f);
    EXPECT_FLOAT_EQ(copy.scores->mImage->FillAmount(), 0.5f);
}

// With the real menu and timer, a play is scored once, whether the score system runs before or
// after the menu in the frame.
TEST_F(ScoreSystemTest, APlayIsHandedOverExactlyOnceWithTheRealMenuInEitherOrder) {
    for (const char* prefix : {"SC", "GW", "MJ", "MMac", "UB", "GB", "go.SS", "SwapPuzzle"}) {
        // Components run in the order they were added, so both orders have to be built. Either way
        // the menu and the score system must not count the same end twice or miss it.
        for (bool scoresFirst : {true, false}) {
            SCOPED_TRACE(::testing::Message() << prefix << (scoresFirst ? " scores first" : " menu first"));
            Restart();
            const MemberCase& member = Find(prefix);
            UIManager* menu = nullptr;
            // Takes `menu` by reference, because the menu is created only when this runs: inside
            // Build() or after it.
            auto addMenu = [&menu, &member](Entity* root) {
                menu = root->AddComponent<UIManager>();
                menu->_GameId = member.member->gameId;
                root->AddComponent<GameHolder>();
            };
            // With the menu first, it's added ahead of the score system while waking is still held
            // back.
            GameCopy copy = scoresFirst ? Build(member) : Build(member, true, addMenu);
            if (scoresFirst) {
                addMenu(copy.root);
                // A menu added after Build() needs a frame of its own to start.
                Step();
            }
            copy.Set({12, 1800, 20.0f});
            const size_t before = Sends();
            menu->PlayBtn();
            menu->BeginnerMode();
            // Waits out the start delay and one more second, at 72 steps a second, so that play is
            // under way.
            Step(static_cast<int>((UIManager::kStartDelaySeconds + 1.0) * 72));
            if (!copy.timer) {
                // GW and SwapPuzzle have no timer that could end the play, so the test raises
                // their end itself.
                UIManager::nonTimerGameOver = true;
            }
            // 62 seconds of frames, in which the timer reaches its end by itself. For the games
            // without one, it gives a second hand-off plenty of time to show up.
            Step(static_cast<int>(62 * 72));
            EXPECT_EQ(Sends(), before + 1);
            EXPECT_GT(copy.scores->points, 0);
        }
    }
}

}  // namespace
}  // namespace tessel
