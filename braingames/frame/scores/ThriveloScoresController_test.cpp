/*
 * Checks the score layer from its lookup tables to the saved history, against the platform service
 * the fixture provides. Tests place leaderboard entries with Write, call LoadData, SendScore or a
 * query, and then call Step so that answers arrive and writes reach the boards. Results are read
 * back from the boards, from the category records in TrackDictionary, and from the history in
 * memory and in the settings store. Those records and the list are static members, so tests that
 * depend on maxima or platform totals call LoadData first.
 */
#include "braingames/frame/scores/ThriveloScoresController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "braingames/frame/scores/ThriveloOculusLeaderboardsController.h"
#include "braingames/testing/ScoreLayerFixture.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using Category = ThriveloData::ThriveloCognitiveCategory;
using Game = ThriveloData::ThriveloGameId;
using Leaderboards = ThriveloOculusLeaderboardsController;
using Scores = ThriveloScoresController;
using platform::headsetplatform::LeaderboardEntry;

class ScoreLayerTest : public testing::ScoreLayerFixture {
protected:
    // Reads the settings store directly, so a check sees what was saved and not just the list in
    // AllScores.
    std::string StoredHistory() {
        return platform::SettingsStore::Current().GetString(Scores::QZ_INDIVIDUAL_SCORES_PROP, "");
    }
};

// Expected names are built from the enum names, so a new game passes only if its board has that
// form or is listed as an exception, and if both counts of 26 are raised. CircleCount needs its
// exception because its category is Logic while its board name says Memory.
TEST_F(ScoreLayerTest, TablesNameEveryGamesBoardAndTheCategoryTotals) {
    // Five names break the "QZ_<category>_<game>" rule; every other one follows it.
    const std::map<Game, std::string> irregular = {{Game::CircleCount, "QZ_Memory_CircleCount"},
                                                   {Game::MatchingPairs, "QZ_Logic_MatchingPairs"},
                                                   {Game::MemMachine, "QZ_Memory_MemMachines"},
                                                   {Game::SecretSymbols, "QZ_Focus_SecretSymbol"},
                                                   {Game::SwapPuzzles, "QZ_Visual_SwapPuzzle"}};
    ASSERT_EQ(ThriveloData::ThriveloCategorizationDict.size(), 26u);
    ASSERT_EQ(Leaderboards::ThriveloLeaderboardKeysDictionary.size(), 26u);
    for (const auto& [game, category] : ThriveloData::ThriveloCategorizationDict) {
        SCOPED_TRACE(std::string(*platform::EnumName(game)));
        std::string expected = irregular.count(game) ? irregular.at(game)
                                                     : "QZ_" + std::string(*platform::EnumName(category)) +
                                                           "_" + std::string(*platform::EnumName(game));
        EXPECT_EQ(Leaderboards::ThriveloLeaderboardKeysDictionary.at(game), expected);
    }
    // Ids are not a closed range: 99 is a listed game, while 5 is not and has no category.
    EXPECT_EQ(ThriveloData::CategoryOf(26), Category::Logic);
    EXPECT_EQ(ThriveloData::CategoryOf(1), Category::Memory);
    EXPECT_EQ(ThriveloData::CategoryOf(99), Category::Logic);
    EXPECT_FALSE(ThriveloData::CategoryOf(5).has_value());
    for (const auto& [category, board] : Leaderboards::ThriveloLeaderboardCategoryKeysDictionary) {
        EXPECT_EQ(board, "QZ_" + std::string(*platform::EnumName(category)) + "_Total");
    }
    EXPECT_EQ(Leaderboards::ThriveloLeaderboardCategoryKeysDictionary.size(), 6u);
}

TEST_F(ScoreLayerTest, LoadDataSetsEachCategorysMaximumInTheDictionarysOrder) {
    // No Step follows, so the maxima must be in place as soon as LoadData returns, without waiting
    // for the platform's totals.
    Scores::LoadData();
    const std::array<std::pair<Category, int32_t>, 6> expected = {{{Category::Speed, 500},
                                                                   {Category::Logic, 500},
                                                                   {Category::Language, 300},
                                                                   {Category::Visual, 400},
                                                                   {Category::Memory, 400},
                                                                   {Category::Focus, 500}}};
    const auto& tracks = *Scores::TrackDictionary;
    ASSERT_EQ(tracks.size(), 6u);
    int32_t all = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tracks[i].first, expected[i].first);
        EXPECT_EQ(tracks[i].second.id, static_cast<int32_t>(expected[i].first));
        EXPECT_EQ(tracks[i].second.cognitiveTotalPoints, expected[i].second);
        all += tracks[i].second.cognitiveTotalPoints;
    }
    // 500 + 500 + 300 + 400 + 400 + 500 = 2600.
    EXPECT_EQ(all, 2600);
}

TEST_F(ScoreLayerTest, GameQueriesAnswerTheViewersEntryTheTopEntryOrNothingPerTheAnswer) {
    const std::string board = "QZ_Memory_CircleCount";
    Write(kSecond, board, 900);
    Write(kThird, board, 300);
    struct Seen {
        int calls = 0;
        std::optional<LeaderboardEntry> entry;
    };
    // Runs one query to its end. Step has to come before the return because the callback writes to
    // the local it captured by reference; the count of calls tells "no answer" apart from
    // "answered with nothing".
    auto ask = [&](bool top) {
        Seen seen;
        auto record = [&seen](const std::optional<LeaderboardEntry>& e) {
            ++seen.calls;
            seen.entry = e;
        };
        top ? Leaderboards::GetTopScoreForGame(26, record)
            : Leaderboards::GetUserHighScoreForGame(26, record);
        Step();
        return seen;
    };

    EXPECT_EQ(ask(false).calls, 0) << "the viewer has no entry: no answer at all";
    Seen top = ask(true);
    ASSERT_EQ(top.calls, 1);
    EXPECT_EQ(top.entry->score, 900);
    EXPECT_EQ(top.entry->user.id, kSecond);

    // The viewer's 500 falls between the 900 and 300 already on the board, which makes the rank 2.
    Write(kViewer, board, 500);
    Seen mine = ask(false);
    ASSERT_EQ(mine.calls, 1);
    EXPECT_EQ(mine.entry->score, 500);
    EXPECT_EQ(mine.entry->rank, 2);

    // A failed request differs from a missing entry: the callback does run, once, with an empty
    // value. The failure is armed anew for each query because it is used up by one request.
    for (bool topQuery : {false, true}) {
        Service().FailNext("GetLeaderboardEntries", "leaderboards are down");
        Seen failed = ask(topQuery);
        EXPECT_EQ(failed.calls, 1);
        EXPECT_FALSE(failed.entry.has_value());
    }

    platform::testing::LogCapture log;
    EXPECT_EQ(ask(false).calls, 1);  // unchanged, and nothing logged about unknown ids
    // For an id without a board the callback must not run at all, not even with an empty value;
    // the log line is the only sign.
    Leaderboards::GetUserHighScoreForGame(5, [](const auto&) { ADD_FAILURE() << "no board for id 5"; });
    Step();
    EXPECT_TRUE(log.ContainsPrefix("No leaderboard for game id 5"));
}

TEST_F(ScoreLayerTest, CategoryQueryGivesTheViewersRankAndTheBoardsCountOrZeroWhenItFails) {
    Write(kSecond, "QZ_Logic_Total", 480);
    Write(kViewer, "QZ_Logic_Total", 120);
    Write(kThird, "QZ_Logic_Total", 40);
    std::optional<LeaderboardEntry> entry;
    // 99 is none of the counts expected below, so a 3 can only have come from the callback.
    uint64_t count = 99;
    int calls = 0;
    auto record = [&](const std::optional<LeaderboardEntry>& e, uint64_t c) {
        ++calls;
        entry = e;
        count = c;
    };
    // Scores 480, 120 and 40 put the viewer second of three.
    Leaderboards::GetUserScoreForCategory(Category::Logic, record);
    Step();
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(entry->rank, 2);
    EXPECT_EQ(entry->score, 120);
    EXPECT_EQ(count, 3u);

    // The variables still hold the entry and the 3 from the first query, so the checks prove that
    // the failure overwrites both.
    Service().FailNext("GetLeaderboardEntries", "down");
    Leaderboards::GetUserScoreForCategory(Category::Logic, record);
    Step();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(entry.has_value());
    EXPECT_EQ(count, 0u);

    // As with the game query, a viewer without an entry gets no callback, so the count of calls
    // stays at 2.
    Leaderboards::GetUserScoreForCategory(Category::Focus, record);  // the viewer has no Focus entry
    Step();
    EXPECT_EQ(calls, 2);
}

TEST_F(ScoreLayerTest, SetupFillsARecordFromAnEntryOrFromTheCountAloneAndKeepsTheMaximum) {
    // A reference into the dictionary, so the setup calls below are seen through it without
    // another lookup.
    Track& logic = Scores::TrackOf(Category::Logic);
    logic.cognitiveTotalPoints = 500;
    LeaderboardEntry entry;
    entry.rank = 4;
    // 2^32 + 7 does not fit the record's 32-bit points; the low 32 bits are 7.
    entry.score = (int64_t{1} << 32) + 7;
    Scores::SetupTrackDictionaryEntryFromOculusLeaderboardEntry(entry, 12, Category::Logic);
    EXPECT_EQ(logic.userRank, 4);
    EXPECT_EQ(logic.totalUserCount, 12u);
    EXPECT_EQ(logic.userTotalPoints, 7) << "the score is cut to 32 bits";

    // Without an entry the rank is taken from the count, cut to 32 bits: 2^32 + 3 gives rank 3.
    // The count itself is 64 bits wide in the record and stays whole.
    uint64_t hugeCount = (uint64_t{1} << 32) + 3;
    Scores::SetupTrackDictionaryEntryFromOculusLeaderboardEntry(std::nullopt, hugeCount, Category::Logic);
    EXPECT_EQ(logic.userRank, 3);
    EXPECT_EQ(logic.totalUserCount, hugeCount);
    EXPECT_EQ(logic.userTotalPoints, 0);
    EXPECT_EQ(logic.cognitiveTotalPoints, 500);

    // A failed category query at load clears that category's numbers, not its maximum.
    Write(kViewer, "QZ_Speed_Total", 80);
    // Must be armed before LoadData, since it hits the next request. The 80 on the Speed board
    // would show up as points if that request succeeded.
    Service().FailNext("GetLeaderboardEntries", "down");  // the first category asked is Speed
    Scores::LoadData();
    Step();
    const Track& speed = Scores::TrackOf(Category::Speed);
    EXPECT_EQ(speed.userRank, 0);
    EXPECT_EQ(speed.totalUserCount, 0u);
    EXPECT_EQ(speed.userTotalPoints, 0);
    EXPECT_EQ(speed.cognitiveTotalPoints, 500);
}

TEST_F(ScoreLayerTest, CircleCountWritesItsOwnBoardWhileItsPointsCountForLogic) {
    Scores::LoadData();
    Step();
    platform::testing::LogCapture log;
    // One score takes two paths: the 42 goes to the game's board by its listed name, the 3 points
    // to the total of the game's category. The two -1 checks make sure that neither path uses the
    // other's category.
    Scores::SendScore(26, 42, 3);
    Step();
    EXPECT_EQ(StoredScore(kViewer, "QZ_Memory_CircleCount"), 42);
    EXPECT_EQ(StoredScore(kViewer, "QZ_Logic_CircleCount"), -1);
    EXPECT_EQ(StoredScore(kViewer, "QZ_Logic_Total"), 3);
    EXPECT_EQ(StoredScore(kViewer, "QZ_Memory_Total"), -1);
    EXPECT_EQ(Scores::TrackOf(Category::Logic).userTotalPoints, 3);
    EXPECT_TRUE(log.Contains("Sending score for game with id 26"));
}

TEST_F(ScoreLayerTest, CategoryPointsStopAtTheMaximumAndThePlatformKeepsTheBetterEntry) {
    Write(kViewer, "QZ_Logic_Total", 480);
    Write(kViewer, "QZ_Logic_CoinSolving", 900);
    // Loading first matters: it sets the Logic maximum of 500 and brings in the 480 that the next
    // points are added to.
    Scores::LoadData();
    Step();
    ASSERT_EQ(Scores::TrackOf(Category::Logic).userTotalPoints, 480);

    // 480 + 4 = 484 is below the maximum and is written in full, while the score of 500 does not
    // replace the 900.
    Scores::SendScore(9, 500, 4);
    Step();
    EXPECT_EQ(Scores::TrackOf(Category::Logic).userTotalPoints, 484);
    EXPECT_EQ(StoredScore(kViewer, "QZ_Logic_Total"), 484);
    EXPECT_EQ(StoredScore(kViewer, "QZ_Logic_CoinSolving"), 900) << "a lower score leaves the better entry";

    // Puts the record just under the maximum: 498 + 4 would be 502, so both the record and the
    // total's board end at 500.
    Scores::TrackOf(Category::Logic).userTotalPoints = 498;
    Scores::SendScore(9, 950, 4);
    Step();
    EXPECT_EQ(Scores::TrackOf(Category::Logic).userTotalPoints, 500);
    EXPECT_EQ(StoredScore(kViewer, "QZ_Logic_Total"), 500);
    EXPECT_EQ(StoredScore(kViewer, "QZ_Logic_CoinSolving"), 950);
}

TEST_F(ScoreLayerTest, UnknownIdsAreLoggedAndWriteNothing) {
    Scores::LoadData();
    Step();
    platform::testing::LogCapture log;
    Scores::SendScore(5, 100, 4);
    // A number cast from outside the six categories has to be turned away by the leaderboard layer
    // itself, as this call does not go through SendScore.
    Leaderboards::SendCategoryScore(static_cast<Category>(9), 4);
    Step();
    EXPECT_TRUE(log.Contains("Tried to send score to Oculus leaderboards for nonexistant gameid"));
    EXPECT_TRUE(log.Contains("Tried to send score to Oculus leaderboards for nonexistant category"));
    // The unknown id is refused before the usual sending line is logged and before a record is
    // added to the history.
    EXPECT_FALSE(log.Contains("Sending score for game with id 5"));
    EXPECT_TRUE(Scores::AllScores->empty());
    EXPECT_EQ(StoredHistory(), "");
}

// The instant coreutils reads from the text, in a given zone.
std::string SystemInstant(const std::string& zone, const std::string& text) {
    // The format prints seconds since 1970, a dot and nine digits of nanoseconds. The text sits in
    // single quotes, so it must not contain one.
    std::string command = "TZ=" + zone + " date -d '" + text + "' '+%s.%N'";
    std::string output;
    // If the command cannot be started the result stays empty, and the caller's comparison fails
    // instead of the test crashing.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 128> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) {
            output += buffer.data();
        }
        ::pclose(pipe);
    }
    // The tool ends its output with a newline, which would spoil an exact comparison.
    while (!output.empty() && output.back() == '\n') {
        output.pop_back();
    }
    return output;
}

TEST_F(ScoreLayerTest, HistoryStartsEmptyGrowsByOneRecordPerScoreAndReadsBackAfterARestart) {
    Scores::LoadData();
    Step();
    EXPECT_TRUE(Scores::AllScores->empty());
    // The clock is set before the score because the record takes its GameDate when the score is
    // handed over.
    SetNow();
    Scores::SendScore(26, 42, 3);
    // Checked before Step: the history is saved within SendScore and does not wait for the
    // platform.
    EXPECT_EQ(StoredHistory(),
              R"([{"GameId":26,"Score":42,"Points":3,"GameDate":"2026-07-01T12:00:00.25+02:00"}])");

    Scores::SendScore(26, 50, 4);
    Step();
    ASSERT_EQ(Scores::AllScores->size(), 2u);
    EXPECT_EQ(Scores::TrackOf(Category::Logic).userTotalPoints, 7);

    // After the restart the two records have to come from the saved text, in the order in which
    // they were added.
    StartDevice();
    Scores::LoadData();
    Step();
    ASSERT_EQ(Scores::AllScores->size(), 2u);
    const IndividualScore& second = Scores::AllScores->at(1);
    EXPECT_EQ(second.GameId, 26);
    EXPECT_EQ(second.Score, 50);
    EXPECT_EQ(second.Points, 4);
    EXPECT_EQ(second.GameDate.ToIso8601(), "2026-07-01T12:00:00.25+02:00");
    // 12:00:00.25 at +02:00 is 10:00:00.25 UTC. The text carries its own offset, so reading it in
    // the New York zone must not move the instant.
    EXPECT_EQ(SystemInstant("America/New_York", second.GameDate.ToIso8601()), "1782900000.250000000");
    EXPECT_EQ(Scores::TrackOf(Category::Logic).userTotalPoints, 7) << "from the platform's Logic total";
}

TEST_F(ScoreLayerTest, AnUnreadableHistoryIsKeptAsideAndABlankOneLeavesTheListInMemory) {
    auto& store = platform::SettingsStore::Current();
    // The date is not ISO 8601 text, and one such record makes the whole array unreadable.
    const char* broken = R"([{"GameId":26,"Score":42,"Points":3,"GameDate":"yesterday"}])";
    store.SetString(Scores::QZ_INDIVIDUAL_SCORES_PROP, broken);
    // A record in memory beforehand shows that LoadData empties the list and does not merely leave
    // it empty.
    Scores::AllScores->push_back(IndividualScore{1, 2, 3, {}});
    platform::testing::LogCapture log;
    Scores::LoadData();
    EXPECT_TRUE(Scores::AllScores->empty());
    EXPECT_EQ(store.GetString(Scores::kUnreadableScoresKey, ""), broken);
    EXPECT_TRUE(log.ContainsPrefix("The stored score history cannot be read"));
    // With the unreadable text set aside, the next score starts a new history of one record.
    Scores::SendScore(26, 42, 3);
    EXPECT_EQ(Scores::ParseHistory(StoredHistory())->size(), 1u);

    // Text of white space alone counts as no history, not as an unreadable one, so the record just
    // sent stays in the list.
    store.SetString(Scores::QZ_INDIVIDUAL_SCORES_PROP, " \n\t");
    Scores::LoadData();
    EXPECT_EQ(Scores::AllScores->size(), 1u);
}

}  // namespace
}  // namespace tessel
