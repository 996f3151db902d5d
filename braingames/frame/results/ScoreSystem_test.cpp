#include "braingames/frame/results/ScoreSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <glm/geometric.hpp>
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

namespace tessel {
namespace {

using platform::Entity;

struct Counts {
    int32_t correct = 0;
    int32_t score = 0;
    float clicks = 0.0f;
    int32_t outOf = 0;
};

// One member of the table: adds its manager and its score system to a game's root, and sets the
// manager's counters.
struct MemberCase {
    const ScoreSystemMember* member;
    std::function<ScoreSystem*(Entity*)> add;
    std::function<void(Entity*, const Counts&)> set;
};

template <typename Manager, typename Scores>
MemberCase Member(const ScoreSystemMember& member) {
    return {&member,
            [](Entity* root) {
                root->AddComponent<Manager>()->SetEnabled(false);
                return root->AddComponent<Scores>();
            },
            [](Entity* root, const Counts& counts) {
                auto* manager = root->GetComponent<Manager>();
                manager->correct = counts.correct;
                manager->score = counts.score;
                manager->totalNumberClicked =
                    static_cast<decltype(manager->totalNumberClicked)>(counts.clicks);
                if constexpr (requires(const Manager& m) { m.outOf; }) {
                    manager->outOf = counts.outOf;
                }
            }};
}

const std::vector<MemberCase>& Members() {
    namespace s = scoresystems;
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
    };
    return members;
}

const MemberCase& Find(const char* prefix) {
    for (const MemberCase& c : Members()) {
        if (std::string(c.member->prefix) == prefix) {
            return c;
        }
    }
    throw std::logic_error(prefix);
}

struct GameCopy {
    const MemberCase* member = nullptr;
    Entity* root = nullptr;
    ScoreSystem* scores = nullptr;
    Timer* timer = nullptr;
    Entity* route = nullptr;

    void Set(const Counts& counts) const { member->set(root, counts); }
    bool Clickable(const platform::Ref<Entity>& button) const {
        return button->GetComponent<platform::BoxCollider>()->Enabled();
    }
};

class ScoreSystemTest : public testing::ScoreLayerFixture {
protected:
    void SetUp() override {
        ScoreLayerFixture::SetUp();
        BuildScene();
    }

    // The scene's holders: the sound holder with its music source, and the account holder.
    void BuildScene(bool withMain = true) {
        Entity* sounds = Entity::Create("Sounds");
        sm = sounds->AddComponent<varnesse::SoundManager>();
        sm->bgAudio = sounds->AddComponent<platform::AudioSource>();
        if (withMain) {
            Entity* holder = Entity::Create("Main");
            web = holder->AddComponent<Web>();
            sender = holder->AddComponent<ScoreSender>();
            holder->AddComponent<Main>();
        }
        Step();
    }

    void Restart(bool withMain = true) {
        StartDevice();
        web = nullptr;
        sender = nullptr;
        BuildScene(withMain);
    }

    GameCopy Build(const MemberCase& member, bool loggedIn = true,
                   const std::function<void(Entity*)>& beforeScores = {}) {
        if (web) {
            web->login = loggedIn;
        }
        GameCopy copy;
        copy.member = &member;
        device->SuspendWake();
        copy.root = Entity::Create(std::string(member.member->prefix) + " (Clone)");
        if (member.member->end == ScoreSystemMember::End::Timer) {
            copy.timer = copy.root->AddComponent<Timer>();
            copy.timer->SetEnabled(false);
        }
        if (beforeScores) {
            beforeScores(copy.root);
        }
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
        for (int i = 0; i < 6; ++i) {
            Entity::Create("P", copy.route)
                ->SetLocalPosition({0.2f * static_cast<float>(i), 0.1f * (i % 2), 0});
        }
        Entity* marker = Entity::Create("Marker", copy.root);
        s.bezier = marker->AddComponent<varnesse::Bezier>();
        s.bezier->routes.emplace_back(copy.route);
        s.bezier->scoreText = marker->AddComponent<platform::TextMesh>();
        device->ResumeWake();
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
            copy.timer->oneTimeActivation = false;
        } else {
            UIManager::nonTimerGameOver = true;
            UIManager::HasTriggeredGameOver = false;
            Step();
        }
        Step();
    }

    std::string Texts(const GameCopy& copy) const {
        const ScoreSystem& s = *copy.scores;
        return s.accuracyText->Text() + " " + s.correctText->Text() + " " + s.reactionText->Text() + " " +
               s.bestScoreText->Text();
    }
    static size_t Sends() { return ThriveloScoresController::AllScores->size(); }

    varnesse::SoundManager* sm = nullptr;
    Web* web = nullptr;
    ScoreSender* sender = nullptr;
};

TEST_F(ScoreSystemTest, PointsFollowEachMembersBands) {
    const std::vector<std::pair<int32_t, int32_t>> standard = {{2, 0},  {3, 1},  {6, 1},  {7, 2},
                                                               {14, 2}, {15, 3}, {30, 3}, {31, 4}};
    const std::vector<std::pair<int32_t, int32_t>> blinking = {{1, 0}, {2, 1}, {3, 2}, {4, 2},
                                                               {5, 3}, {6, 3}, {7, 4}};
    for (const MemberCase& member : Members()) {
        SCOPED_TRACE(member.member->prefix);
        GameCopy copy = Build(member, false);
        for (auto [correct, points] : std::string(member.member->prefix) == "BL" ? blinking : standard) {
            SCOPED_TRACE(correct);
            copy.scores->points = 0;
            copy.Set({correct, 100, 40.0f, 10});
            copy.scores->ScoringSystem();
            EXPECT_EQ(copy.scores->points, points);
        }
        Restart();
    }
}

TEST_F(ScoreSystemTest, TheModesOpenAtTheirThresholdsWhileLoggedIn) {
    for (const MemberCase& member : Members()) {
        SCOPED_TRACE(member.member->prefix);
        GameCopy copy = Build(member);
        const ScoreSystem& s = *copy.scores;
        struct Case {
            int32_t best;
            bool login;
            bool intermediate;
            bool advanced;
        };
        const int32_t t1 = member.member->intermediateUnlock;
        const int32_t t2 = member.member->advancedUnlock;
        for (const Case& c :
             {Case{t1 - 1, true, false, false}, Case{t1, true, true, false}, Case{t2 - 1, true, true, false},
              Case{t2, true, true, true}, Case{t2, false, false, false}}) {
            SCOPED_TRACE(c.best);
            web->login = c.login;
            sender->userHighScore = c.best;
            Step();
            EXPECT_EQ(s.lockInt->ActiveSelf(), !c.intermediate);
            EXPECT_EQ(copy.Clickable(s.intUnlock), c.intermediate);
            EXPECT_EQ(s.lockAdv->ActiveSelf(), !c.advanced);
            EXPECT_EQ(copy.Clickable(s.advUnlock), c.advanced);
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        GameCopy copy = Build(Find(c.prefix));
        copy.Set(c.counts);
        End(copy);
        EXPECT_EQ(Texts(copy), c.texts);
        Restart();
    }
}

TEST_F(ScoreSystemTest, LoggedOutTheMusicStopsAndThePointsCountButNothingIsShownOrSent) {
    for (const char* prefix : {"CirC", "GW"}) {
        SCOPED_TRACE(prefix);
        GameCopy copy = Build(Find(prefix), false);
        sm->bgAudio->SetEnabled(true);
        copy.Set({7, 500, 9.0f});
        const size_t before = Sends();
        End(copy);
        EXPECT_FALSE(sm->bgAudio->Enabled());
        EXPECT_EQ(copy.scores->points, 2);
        EXPECT_EQ(Texts(copy), "   ");
        EXPECT_EQ(copy.scores->bezier->scoreText->Text(), "");
        EXPECT_EQ(Sends(), before);
        Restart();
    }
}

TEST_F(ScoreSystemTest, OnlySpeedSortAsksForTheBestScoresWhileLoggedOut) {
    Write(kViewer, "QZ_Speed_SpeedSort", 2800);
    Write(kViewer, "QZ_Memory_CircleCount", 2800);
    for (auto [prefix, asks] : {std::pair{"SS", true}, std::pair{"CirC", false}}) {
        SCOPED_TRACE(prefix);
        Build(Find(prefix), false);
        Step(5);
        EXPECT_EQ(sender->userHighScore, asks ? 2800 : 0);
        Restart();
    }
}

TEST_F(ScoreSystemTest, WithoutTheSceneHolderOnlySpeedSortLeavesTheLocksAlone) {
    for (auto [prefix, idles] : {std::pair{"SS", true}, std::pair{"CirC", false}}) {
        SCOPED_TRACE(prefix);
        Restart(false);
        GameCopy copy = Build(Find(prefix));
        copy.scores->lockInt->SetActive(false);
        Step();
        EXPECT_EQ(copy.scores->lockInt->ActiveSelf(), !idles);
    }
}

TEST_F(ScoreSystemTest, AScoreAboveTheMaximumFillsTheImageAndTheMarkerEndsAtTheLastPoint) {
    GameCopy copy = Build(Find("CirC"));
    copy.Set({10, 3000, 12.0f});
    End(copy);
    EXPECT_FLOAT_EQ(copy.scores->mImage->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(copy.scores->curveScore, 1.2f);
    EXPECT_EQ(copy.scores->bezier->scoreText->Text(), "3000");
    Step(160);
    EXPECT_LT(glm::distance(copy.scores->bezier->entity()->Position(), copy.route->GetChild(5)->Position()),
              0.01f);
}

TEST_F(ScoreSystemTest, ANewBestAboveTheAdvancedThresholdOpensBothModesAtOnce) {
    GameCopy copy = Build(Find("CirC"));
    EXPECT_TRUE(copy.scores->lockInt->ActiveSelf());
    copy.Set({20, 2600, 25.0f});
    End(copy);
    EXPECT_EQ(sender->userHighScore, 2600);
    EXPECT_EQ(copy.scores->bestScoreText->Text(), "2600");
    EXPECT_FALSE(copy.scores->lockInt->ActiveSelf());
    EXPECT_FALSE(copy.scores->lockAdv->ActiveSelf());
    EXPECT_TRUE(copy.Clickable(copy.scores->advUnlock));
}

// With the real menu and timer, a play is scored once, whether the score system runs before or
// after the menu in the frame.
TEST_F(ScoreSystemTest, APlayIsHandedOverExactlyOnceWithTheRealMenuInEitherOrder) {
    for (const char* prefix : {"SC", "GW"}) {
        for (bool scoresFirst : {true, false}) {
            SCOPED_TRACE(::testing::Message() << prefix << (scoresFirst ? " scores first" : " menu first"));
            Restart();
            const MemberCase& member = Find(prefix);
            UIManager* menu = nullptr;
            auto addMenu = [&menu, &member](Entity* root) {
                menu = root->AddComponent<UIManager>();
                menu->_GameId = member.member->gameId;
                root->AddComponent<GameHolder>();
            };
            GameCopy copy = scoresFirst ? Build(member) : Build(member, true, addMenu);
            if (scoresFirst) {
                addMenu(copy.root);
                Step();
            }
            copy.Set({12, 1800, 20.0f});
            const size_t before = Sends();
            menu->PlayBtn();
            menu->BeginnerMode();
            Step(static_cast<int>((UIManager::kStartDelaySeconds + 1.0) * 72));
            if (!copy.timer) {
                UIManager::nonTimerGameOver = true;
            }
            Step(static_cast<int>(62 * 72));
            EXPECT_EQ(Sends(), before + 1);
            EXPECT_EQ(copy.scores->points, 2);
        }
    }
}

}  // namespace
}  // namespace tessel
