/*
 * Tests the leaderboard search, the list rows and the poll time against the fixture's platform
 * service. The search tests hold back the client's answers before they start a query, then release
 * them one by one to count how many queries the search makes. That count shows whether paging and
 * the single look around the user end when they should.
 */
#include "braingames/frame/scores/ThriveloOculusLeaderboardsController.h"

#include <gtest/gtest.h>

#include <string>

#include "braingames/frame/scores/ThriveloLeaderboardEntryPanel.h"
#include "braingames/testing/ScoreLayerFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {
namespace {

using Controller = ThriveloOculusLeaderboardsController;
// The board of game id 2, SpeedSort; the tests write entries here by name and query by that id, so
// the two must stay in step.
constexpr const char* kBoard = "QZ_Speed_SpeedSort";
constexpr const char* kRow = "BrainGamesTestLeaderboardRow";

// Gives each test a fresh controller on its own entity, so no search state carries over between
// tests.
class LeaderboardListTest : public testing::ScoreLayerFixture {
protected:
    void SetUp() override {
        ScoreLayerFixture::SetUp();
        controller = platform::Entity::Create("Leaderboard")->AddComponent<Controller>();
    }

    // Lets the held answers through one at a time until the search ends; gives how many were asked.
    int RunSearchCountingQueries() {
        auto& client = platform::headsetplatform::PlatformClient::Current();
        int queries = 0;
        // The limit of 20 turns a search that never ends into a failed count instead of a hanging
        // test.
        while (client.HeldAnswerCount() > 0 && queries < 20) {
            ++queries;
            // Handling this answer may issue the next query, whose answer is held in turn and
            // keeps the loop going.
            client.ReleaseHeldAnswer(0);
            Step();
        }
        // Holding is switched off on the way out, so a test that searches again must switch it on
        // again first.
        client.HoldAnswers(false);
        return queries;
    }

    Controller* controller = nullptr;
};

TEST_F(LeaderboardListTest, TheSearchPagesFromTheTopUntilItMeetsTheUser) {
    for (int i = 0; i < 6; ++i) {
        // Six users score 1000 down to 995, which fills the first page of five and puts one more
        // ahead of the viewer.
        uint64_t someone = 3000000000000100ull + i;
        Service().AddUser({someone, "p" + std::to_string(i), "P", "", "", {}, ""});
        Write(someone, kBoard, 1000 - i);
    }
    Write(kViewer, kBoard, 10);  // rank 7: on the second page of five
    platform::headsetplatform::PlatformClient::Current().HoldAnswers(true);
    controller->QueryLeaderboardForGame(2);
    EXPECT_EQ(RunSearchCountingQueries(), 2);
    EXPECT_TRUE(controller->_FoundLocalUserEntry);
    EXPECT_EQ(controller->_Score, 10);
}

TEST_F(LeaderboardListTest, AUserWithoutAnEntryIsLookedForAroundThemOnceAndTheSearchEnds) {
    // Only another user has an entry: the top page has no successor and does not contain the
    // viewer, which is what triggers the second query.
    Write(kSecond, kBoard, 900);
    platform::headsetplatform::PlatformClient::Current().HoldAnswers(true);
    controller->QueryLeaderboardForGame(2);
    EXPECT_EQ(RunSearchCountingQueries(), 2) << "the top page, then once around the user";
    EXPECT_FALSE(controller->_FoundLocalUserEntry);

    // The failure is set up before the query, so it strikes the top page; neither a next page nor
    // the look around the user may follow.
    Service().FailNext("GetLeaderboardEntries", "down");
    platform::headsetplatform::PlatformClient::Current().HoldAnswers(true);
    controller->QueryLeaderboardForGame(2);
    EXPECT_EQ(RunSearchCountingQueries(), 1) << "an error answer ends the search";
}

TEST_F(LeaderboardListTest, ARowShowsTheNameScoreAndRankAndThePollWaitsThirtySeconds) {
    platform::TemplateRegistry::Register(kRow, [] {
        platform::Entity* row = platform::Entity::Create("Row");
        auto* panel = row->AddComponent<ThriveloLeaderboardEntryPanel>();
        panel->m_PlayerName = platform::Entity::Create("Name", row)->AddComponent<platform::ui::Text>();
        panel->m_PlayerScore = platform::Entity::Create("Score", row)->AddComponent<platform::ui::Text>();
        panel->m_PlayerRank = platform::Entity::Create("Rank", row)->AddComponent<platform::ui::Text>();
        return row;
    });
    controller->m_LeaderboardEntryPrefab = kRow;
    Controller::Entry entry;
    entry.rank = 3;
    // Five billion does not fit in 32 bits, so the row shows it correctly only if the score stays
    // 64-bit all the way to the text.
    entry.score = 5'000'000'000;
    entry.user.displayName = "The second";
    platform::Entity* row = controller->CreateLeaderboardEntryPanel(entry);
    ASSERT_NE(row, nullptr);
    auto* panel = row->GetComponent<ThriveloLeaderboardEntryPanel>();
    EXPECT_EQ(panel->m_PlayerName->GetText(), "The second");
    EXPECT_EQ(panel->m_PlayerScore->GetText(), "5000000000");
    EXPECT_EQ(panel->m_PlayerRank->GetText(), "3");

    // _NextCheckTime starts at 0, so the first call is due at once and sets the next time.
    controller->CheckForUpdates();
    float next = controller->_NextCheckTime;
    EXPECT_FLOAT_EQ(next, static_cast<float>(platform::Time::Now()) + 30.0f);
    Step(10);
    controller->CheckForUpdates();
    EXPECT_EQ(controller->_NextCheckTime, next) << "not due yet";
}

}  // namespace
}  // namespace tessel
