/*
 * Drives the score hand-off in a small scene against the test score layer, covering waking,
 * reading bests, sending a score and showing the new-best effect. BuildScene puts the account
 * client, sender and holder on one object and, unless told otherwise, adds a hub with a running
 * game. Board entries and forced failures are set up before the call that queries them, and Step
 * then lets the answers arrive. Tests that go through several cases either restart the device or
 * reset the fields, so one case does not decide the next.
 */
#include "braingames/frame/scores/ScoreSender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "app/AppConfig.h"
#include "braingames/frame/account/Web.h"
#include "braingames/frame/hub/VarnesseHandler.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ThriveloScoresController.h"
#include "braingames/testing/ScoreLayerFixture.h"
#include "platform/core/Entity.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using Category = ThriveloData::ThriveloCognitiveCategory;
using Scores = ThriveloScoresController;

constexpr const char* kEffect = "BrainGamesTestNewBest";
constexpr const char* kGameBoard = "QZ_Memory_CircleCount";

// The brain-games scene's holder with its account client and score hand-off, the hub and a running
// game's object.
class ScoreSenderTest : public testing::ScoreLayerFixture {
protected:
    static void SetUpTestSuite() {
        platform::TemplateRegistry::Register(kEffect, [] {
            platform::Entity* effect = platform::Entity::Create("NewBest");
            // The offset and scale differ from the identity, so the placement test can tell that
            // the template's own values were kept.
            effect->SetLocalPosition({0.0f, 0.5f, 0.25f});
            effect->SetLocalScale({2.0f, 2.0f, 2.0f});
            return effect;
        });
    }

    void BuildScene(bool withHub = true) {
        platform::Entity* holder = platform::Entity::Create("BrainGames");
        web = holder->AddComponent<Web>();
        sender = holder->AddComponent<ScoreSender>();
        sender->highScoreAdditional = kEffect;
        // The holder is added last, so its lookups find the client and the sender whenever its
        // Awake runs.
        holder->AddComponent<Main>();
        if (withHub) {
            hub = platform::Entity::Create("Hub")->AddComponent<VarnesseHandler>();
            game = platform::Entity::Create("CircleCount (Clone)");
            // A scaled parent exposes a wrong placement: keeping the effect's world scale of 2
            // under this 3 would give a local scale of 2/3 instead of 2.
            game->SetLocalScale({3.0f, 3.0f, 3.0f});
            hub->currentGame = game;
        }
        Step();
    }

    // The new-best effects under an object.
    static int EffectsUnder(platform::Entity* object) {
        int count = 0;
        for (platform::Entity* child : object->Children()) {
            // A placed copy bears the template object's name with " (Clone)" added, so the
            // template itself would not be counted.
            count += child->Name() == "NewBest (Clone)" ? 1 : 0;
        }
        return count;
    }

    void SendAs(int32_t gameId, int32_t score, int32_t points = 2) {
        sender->gameId = gameId;
        sender->score = score;
        sender->points = points;
        sender->Send();
    }

    Web* web = nullptr;
    ScoreSender* sender = nullptr;
    VarnesseHandler* hub = nullptr;
    platform::Entity* game = nullptr;
};

TEST_F(ScoreSenderTest, MainHoldsTheScenesClientAndHandOff) {
    BuildScene();
    ASSERT_NE(Main::Instance(), nullptr);
    EXPECT_EQ(Main::Instance()->Web.Get(), web);
    EXPECT_EQ(Main::Instance()->ScoreSender.Get(), sender);
}

TEST_F(ScoreSenderTest, WakingAsksForTheUserOnlyWhileTheIdIsUnknownAndInitialisesThePlatform) {
    struct Case {
        uint64_t idBefore;
        bool userQueryFails;
        uint64_t idAfter;
    };
    // An unwanted query in the first case would show up as kViewer replacing kSecond. In the last
    // case the query fails and the id stays 0.
    const Case cases[] = {
        {kSecond, false, kSecond},  // the room controller knew it already: not asked again
        {0, false, kViewer},
        {0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idBefore);
        // The platform starts out uninitialised, so the checks below pass only if waking
        // initialised it with the configured app id.
        StartDevice(false, /*platformReady=*/false);
        AppConfig::Current().Set("platform.appId", "4242");
        MultiplayerPhotonOculusController::MyId = c.idBefore;
        // The failure has to be queued before the scene is built, because waking is what sends the
        // query.
        if (c.userQueryFails) {
            Service().FailNext("GetLoggedInUser", "offline");
        }
        BuildScene();
        Step();
        EXPECT_EQ(*MultiplayerPhotonOculusController::MyId, c.idAfter);
        EXPECT_TRUE(platform::headsetplatform::PlatformClient::Current().IsInitialized());
        EXPECT_EQ(platform::headsetplatform::PlatformClient::Current().AppId(), "4242");
        EXPECT_EQ(Scores::TrackOf(Category::Language).cognitiveTotalPoints, 300)
            << "the programme data loaded";
    }
}

TEST_F(ScoreSenderTest, EachOfTheThreeAnswersSetsItsFieldsWhenItArrivesInAnyOrder) {
    Write(kSecond, kGameBoard, 900);
    Write(kViewer, kGameBoard, 400);
    Write(kThird, "QZ_Logic_Total", 300);
    Write(kViewer, "QZ_Logic_Total", 120);
    BuildScene();
    auto& client = platform::headsetplatform::PlatformClient::Current();
    // Starts sorted because next_permutation returns false on wrapping back to sorted order; from
    // here the loop covers all 6 orders.
    std::array<size_t, 3> order = {0, 1, 2};  // user best, top, category total
    do {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        // No answer here can yield -1, so a field still holding it has not been written.
        sender->userHighScore = web->uHighScore = -1;
        sender->globalHighScore = web->gHighScore = -1;
        // Puts the rank back to 0 in each round, or the previous round's 2 would hide a missing
        // answer.
        Scores::TrackOf(Category::Logic) = Track(4, 500, 0);
        client.HoldAnswers(true);
        sender->GetHighScores(26);
        ASSERT_EQ(client.HeldAnswerCount(), 3u);
        std::array<size_t, 3> pending = {0, 1, 2};
        std::array<bool, 3> arrived = {false, false, false};
        for (size_t which : order) {
            // Held answers are addressed by their current position, which shifts as earlier ones
            // are released. For the order 1, 2, 0 the indexes are 1, 1, 0: once answer 1 is gone,
            // answer 2 has moved from position 2 to 1.
            size_t index = std::find(pending.begin(), pending.end(), which) - pending.begin();
            client.ReleaseHeldAnswer(index);
            // Moves the released answer to the back, so those still held keep the same positions
            // here as in the client.
            std::rotate(pending.begin() + index, pending.begin() + index + 1, pending.end());
            Step();
            arrived[which] = true;
            EXPECT_EQ(sender->userHighScore, arrived[0] ? 400 : -1);
            EXPECT_EQ(web->uHighScore, arrived[0] ? 400 : -1);
            EXPECT_EQ(sender->globalHighScore, arrived[1] ? 900 : -1);
            EXPECT_EQ(web->gHighScore, arrived[1] ? 900 : -1);
            // The user's 120 stands below the other entry's 300, hence rank 2 of 2.
            EXPECT_EQ(Scores::TrackOf(Category::Logic).userRank, arrived[2] ? 2 : 0);
        }
        client.HoldAnswers(false);
        EXPECT_EQ(Scores::TrackOf(Category::Logic).totalUserCount, 2u);
        EXPECT_EQ(Scores::TrackOf(Category::Logic).userTotalPoints, 120);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ScoreSenderTest, AnswerWithoutTheUsersEntryKeepsTheFieldsAndAFailedReadGivesZero) {
    Write(kSecond, kGameBoard, 900);
    BuildScene();
    // A non-zero start separates the two outcomes: a successful read that finds no entry of the
    // user leaves 77, while a failed read writes 0.
    sender->userHighScore = web->uHighScore = 77;
    sender->GetHighScores(26);
    Step();
    EXPECT_EQ(sender->userHighScore, 77);
    EXPECT_EQ(web->uHighScore, 77);
    EXPECT_EQ(sender->globalHighScore, 900);

    // Each queued failure is used up by one query in the order asked, so two of them cover the
    // user's and the top query.
    Service().FailNext("GetLeaderboardEntries", "down");  // the user's query
    Service().FailNext("GetLeaderboardEntries", "down");  // the top query
    sender->GetHighScores(26);
    Step();
    EXPECT_EQ(sender->userHighScore, 0);
    EXPECT_EQ(web->uHighScore, 0);
    EXPECT_EQ(sender->globalHighScore, 0);
    EXPECT_EQ(web->gHighScore, 0);
}

TEST_F(ScoreSenderTest, OnlyAStrictlyHigherScoreRaisesTheBestAndShowsTheEffect) {
    struct Case {
        int32_t best;
        int32_t score;
        bool shown;
    };
    const Case cases[] = {
        {300, 300, false}, {0, 0, false}, {300, 299, false}, {300, 301, true}, {0, 1, true}};
    BuildScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.best) + " then " + std::to_string(c.score));
        sender->userHighScore = web->uHighScore = c.best;
        // All cases share one scene, so records and effects pile up and only the difference from
        // before each send is compared.
        size_t recordsBefore = Scores::AllScores->size();
        int effectsBefore = EffectsUnder(game);
        SendAs(26, c.score);
        EXPECT_EQ(Scores::AllScores->size(), recordsBefore + 1) << "every score is recorded";
        EXPECT_EQ(sender->userHighScore, std::max(c.best, c.score));
        EXPECT_EQ(web->uHighScore, std::max(c.best, c.score));
        EXPECT_EQ(EffectsUnder(game) - effectsBefore, c.shown ? 1 : 0);
    }
}

TEST_F(ScoreSenderTest, ANewUsersFirstScoreShowsTheEffectUnderTheGameAtTheTemplatesLocalPlacement) {
    StartDevice(/*knowsMyId=*/false);
    Service().FailNext("GetLoggedInUser", "offline");
    // Were this 800 read as the user's best, the 10 sent below would be no new best and no effect
    // would appear.
    Write(kViewer, kGameBoard, 800);  // unseen: without an id no entry is the user's
    BuildScene();
    Step();
    ASSERT_EQ(*MultiplayerPhotonOculusController::MyId, 0u);
    sender->GetHighScores(26);
    Step();
    EXPECT_EQ(sender->userHighScore, 0);
    SendAs(26, 10);
    ASSERT_EQ(EffectsUnder(game), 1);
    // A new copy is appended as the last child of the game.
    platform::Entity* effect = game->Children().back();
    EXPECT_EQ(effect->LocalPosition(), glm::vec3(0.0f, 0.5f, 0.25f));
    EXPECT_EQ(effect->LocalScale(), glm::vec3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(sender->userHighScore, 10);
}

TEST_F(ScoreSenderTest, WithoutALiveGameObjectTheEffectIsSkippedButTheScoreStillCounts) {
    enum class Setting { NoHub, NoGame, DestroyedCopy, HiddenTemplate };
    // NoHub has to stay first: BuildScene(false) does not touch game, which is null only while no
    // earlier setting has created one.
    for (Setting setting :
         {Setting::NoHub, Setting::NoGame, Setting::DestroyedCopy, Setting::HiddenTemplate}) {
        SCOPED_TRACE(static_cast<int>(setting));
        StartDevice();
        BuildScene(setting != Setting::NoHub);
        platform::Entity* target = game;
        if (setting == Setting::NoGame) {
            hub->currentGame = nullptr;
        } else if (setting == Setting::DestroyedCopy) {
            // No frame is stepped between this and the send, so the sender meets an object that is
            // still on its way out.
            platform::Destroy(game);
        } else if (setting == Setting::HiddenTemplate) {
            game->SetActive(false);
        }
        // A new capture for each setting keeps an earlier setting's message from satisfying the
        // check below.
        platform::testing::LogCapture log;
        size_t recordsBefore = Scores::AllScores->size();
        SendAs(26, 50);
        // The best starts at 0 in each rebuilt scene, so 50 is a new best every time and only the
        // effect is left out.
        EXPECT_EQ(sender->userHighScore, 50);
        EXPECT_EQ(web->uHighScore, 50);
        EXPECT_EQ(Scores::AllScores->size(), recordsBefore + 1);
        EXPECT_TRUE(log.ContainsPrefix("New best score 50: no game is being played"));
        if (target) {
            EXPECT_EQ(EffectsUnder(target), 0);
        }
    }
}

}  // namespace
}  // namespace tessel
