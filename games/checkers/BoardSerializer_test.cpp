/*
 * Checks that a board written to JSON reads back as the same game, and that damaged boards are
 * refused with an exact message. The round trip plays a capture on one `CheckersTable` and starts
 * a second one from the text. The refusal cases take the start position's text, change it as JSON
 * and pass it to `BoardSerializer::Parse`. The last test goes through the controller, to see which
 * game is left after a refusal.
 */
#include "games/checkers/BoardSerializer.h"

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "games/testing/CheckersTable.h"
#include "platform/testing/LogCapture.h"

namespace Checkers {
namespace {

using testing::At;
using testing::CheckersTable;
using testing::MakeBoard;
using Json = nlohmann::json;

TEST(BoardSerializer, WritesTheSharedFormWithIdsAsKeysAndColoursAsNumbers) {
    auto board = MakeBoard({{1, At(1, 0), true}});
    auto squares = Json::parse(BoardSerializer::SquaresToJson(board.squares));
    ASSERT_EQ(squares.size(), 64u);
    // Squares are compared as parsed JSON, where key order does not count, but the pieces below as
    // raw text, so a change of field order fails there. Square 0 at (0, 0) is light, colour 0;
    // square 1 at (1, 0) is dark, colour 1.
    EXPECT_EQ(squares["1"], Json::parse(R"({"Id":1,"Position":{"X":1,"Y":0},"Color":1})"));
    EXPECT_EQ(squares["0"]["Color"], 0);
    EXPECT_EQ(BoardSerializer::CheckersToJson(board.checkers),
              R"({"1":{"Id":1,"Square":{"Id":1,"Position":{"X":1,"Y":0},"Color":1},"Color":1,)"
              R"("IsSuperChecker":true,"IsBeat":false}})");
}

TEST(BoardSerializer, ARebuiltGameMatchesTheGameItWasWrittenFrom) {
    CheckersTable table(UserColor::White, true);
    // Ids name a piece's start square, not where it stands: piece 62 is at (5, 2), which is square
    // 8 * 2 + 5 = 21. Black's 12 at (4, 1) is next to it with (3, 0) empty behind, so White's
    // capture ends on the crowning row.
    table.Start(
        MakeBoard({{62, At(5, 2)}, {12, At(4, 1)}, {10, At(6, 5)}, {44, At(3, 4), true}, {1, At(0, 1)}}));
    table.Play(62, At(3, 0), UserColor::White);  // captures and is crowned
    const std::string squares = BoardSerializer::SquaresToJson(table.core().SquaresMap());
    const std::string checkers = BoardSerializer::CheckersToJson(table.core().CheckersMap());

    CheckersTable other(UserColor::Black, true);
    bool started = false;
    other.device.Run([&] {
        // The stored form has no field for the side to move, so the turn is supplied separately.
        other.relay.SetTurnColor(CheckerColor::Black);
        started = other.controller.StartGameFromBoardData(squares, checkers);
    });
    ASSERT_TRUE(started);
    // Four of the five pieces are left. Piece 62 won its crown in play and 44 was placed with one,
    // so both must be crowned again, in this order.
    EXPECT_THAT(other.view.events, ::testing::ElementsAre("prepared 64 4", "crown 62", "crown 44"));
    EXPECT_EQ(other.core().CurrentMoveColor(), CheckerColor::Black);
    for (const auto& [id, checker] : table.core().CheckersMap()) {
        auto copy = other.core().GetChecker(id);
        ASSERT_NE(copy, nullptr) << id;
        // The piece's JSON carries its own copy of the square. These two checks compare addresses,
        // so they prove that the piece uses the square object of the core's map and that this
        // square points back to it.
        EXPECT_EQ(copy->Square, other.core().GetSquare(checker->Square->Id));
        EXPECT_EQ(copy->Square->Checker, copy.get());
        EXPECT_EQ(copy->IsSuperChecker, checker->IsSuperChecker);
    }
    EXPECT_EQ(other.core().GetChecker(12), nullptr);
    // The rebuilt game plays on: Black's man 10 steps forward.
    other.Play(10, At(5, 6), UserColor::Black);
    EXPECT_EQ(other.SquareOf(10), At(5, 6));
}

using Mutation = std::function<void(Json& squares, Json& checkers)>;

TEST(BoardSerializer, RefusesBoardsThatCannotBePlayed) {
    CheckersTable source;
    source.Start();
    const Json squares = Json::parse(BoardSerializer::SquaresToJson(source.core().SquaresMap()));
    const Json checkers = Json::parse(BoardSerializer::CheckersToJson(source.core().CheckersMap()));
    struct Case {
        const char* name;
        const char* error;
        Mutation mutate;
    };
    // The cases rely on the order of the checks: the extra entry "64" also holds square 63 under
    // the wrong key, yet the count is what gets reported. A case aimed at a later check must still
    // pass the earlier ones.
    const std::vector<Case> cases = {
        {"a square missing", "the board has 63 squares, not 64", [](Json& s, Json&) { s.erase("63"); }},
        {"a square too many", "the board has 65 squares, not 64", [](Json& s, Json&) { s["64"] = s["63"]; }},
        {"a key with a leading zero", "the squares have the key \"01\" that is not an id",
         [](Json& s, Json&) {
             s["01"] = s["1"];
             // Erasing the old key brings the count back from 65 to 64, so the refusal is about
             // the key.
             s.erase("1");
         }},
        {"a key that is not a number", "the squares have the key \"x\" that is not an id",
         [](Json& s, Json&) {
             s["x"] = s["1"];
             s.erase("1");
         }},
        {"a square under another key", "the entry 2 holds square 3",
         [](Json& s, Json&) { s["2"]["Id"] = 3; }},
        {"a square at the wrong place", "square 2 has position (3, 0)",
         [](Json& s, Json&) { s["2"]["Position"]["X"] = 3; }},
        {"a square off the board", "square 2 has position (10, -1)",
         [](Json& s, Json&) {
             // 8 * -1 + 10 is 2, the square's own id, so a check of that sum alone would accept
             // this position; the coordinates need their own range check.
             s["2"]["Position"] = {{"X", 10}, {"Y", -1}};
         }},
        {"a square of the wrong colour", "square 2 has the wrong colour 1",
         [](Json& s, Json&) { s["2"]["Color"] = 1; }},
        {"an unknown square colour", "square 2 has the unknown \"Color\" 2",
         [](Json& s, Json&) { s["2"]["Color"] = 2; }},
        {"a square id as text", "square 2 has a non-integer \"Id\"",
         [](Json& s, Json&) { s["2"]["Id"] = "2"; }},
        {"a square without a position", "square 2 has no \"Position\"",
         [](Json& s, Json&) { s["2"].erase("Position"); }},
        {"a piece id that starts nowhere", "piece 2 is not the start square of any piece",
         [](Json&, Json& c) {
             c["2"] = c["1"];
             // The id must follow the new key, or the entry would be refused for holding piece 1.
             // Square 2 at (2, 0) is light, so no piece starts there.
             c["2"]["Id"] = 2;
         }},
        {"a piece under another key", "the entry 1 holds piece 3", [](Json&, Json& c) { c["1"]["Id"] = 3; }},
        {"a piece of the wrong side", "piece 1 has colour 0 but starts as Black",
         [](Json&, Json& c) { c["1"]["Color"] = 0; }},
        {"an unknown piece colour", "piece 1 has the unknown \"Color\" 5",
         [](Json&, Json& c) { c["1"]["Color"] = 5; }},
        {"a piece on a light square", "piece 1 stands on the light square 0",
         [](Json& s, Json& c) { c["1"]["Square"] = s["0"]; }},
        {"a piece on a square the board lacks", "piece 1 stands on square 70 that the board does not have",
         [](Json&, Json& c) {
             // Id and position agree, as 8 * 8 + 6 is 70, so it is the lookup on the board that
             // has to fail.
             c["1"]["Square"] = {{"Id", 70}, {"Position", {{"X", 6}, {"Y", 8}}}, {"Color", 1}};
         }},
        {"a piece whose square disagrees", "piece 1 records square 1 with another position or colour",
         [](Json&, Json& c) { c["1"]["Square"]["Position"]["Y"] = 2; }},
        {"two pieces on one square", "pieces 1 and 3 stand on square 1",
         [](Json&, Json& c) { c["3"]["Square"] = c["1"]["Square"]; }},
        {"a captured piece on the board", "piece 1 is marked captured but is still on the board",
         [](Json&, Json& c) { c["1"]["IsBeat"] = true; }},
        {"a crown that is not a flag", "piece 1 has a non-boolean \"IsSuperChecker\"",
         [](Json&, Json& c) { c["1"]["IsSuperChecker"] = 1; }},
        {"a piece without a square", "piece 1 has no \"Square\"",
         [](Json&, Json& c) { c["1"].erase("Square"); }},
        {"pieces that are not an object", "the pieces are not a JSON object",
         [](Json&, Json& c) { c = Json::array(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json s = squares, p = checkers;
        c.mutate(s, p);
        auto parsed = BoardSerializer::Parse(s.dump(), p.dump());
        EXPECT_EQ(parsed.Error, c.error);
        // Holds for damaged pieces too: a refusal never hands back the half that was readable.
        EXPECT_TRUE(parsed.Squares.empty());
    }
    auto notJson = BoardSerializer::Parse("{\"0\":", checkers.dump());
    EXPECT_EQ(notJson.Error, "the squares are not valid JSON");
    // The brackets balance, so the text is valid JSON and is refused for its depth, not its
    // syntax.
    const std::string deep = "{\"0\":" + std::string(20'000, '[') + std::string(20'000, ']') + "}";
    EXPECT_EQ(BoardSerializer::Parse(squares.dump(), deep).Error, "the pieces nest deeper than 64 levels");
    // The unchanged form is accepted.
    EXPECT_FALSE(BoardSerializer::Parse(squares.dump(), checkers.dump()).Error.has_value());
}

TEST(BoardSerializer, ARefusedBoardKeepsTheRunningGameOrStartsAFreshOne) {
    platform::testing::LogCapture log;
    CheckersTable table;
    table.Start();
    table.Play(42, At(3, 4), UserColor::White);
    const Core* running = &table.core();
    const std::string squares = BoardSerializer::SquaresToJson(table.core().SquaresMap());
    EXPECT_FALSE(table.controller.StartGameFromBoardData(squares, "[]"));
    // The same address shows that the core was not replaced; piece 42 at (3, 4), not at its start
    // (2, 5), shows that the played move survived.
    EXPECT_EQ(&table.core(), running);
    EXPECT_EQ(table.SquareOf(42), At(3, 4));
    EXPECT_TRUE(
        log.Contains("[Checkers] Refused the stored board, keeping the current one: "
                     "the pieces are not a JSON object"));

    CheckersTable fresh;
    // False means that the stored board was not used, not that there is no game: a core with the
    // 24 starting pieces exists afterwards.
    EXPECT_FALSE(fresh.controller.StartGameFromBoardData(squares, "{\"1\":{}}"));
    ASSERT_NE(fresh.controller.CoreInstance, nullptr);
    EXPECT_EQ(fresh.core().CheckersMap().size(), 24u);
    EXPECT_TRUE(
        log.Contains("[Checkers] Refused the stored board, starting from the start position: "
                     "piece 1 has no \"Square\""));
}

}  // namespace
}  // namespace Checkers
