/*
 * Compares the incrementally kept game text with the text a full writing gives for the same board.
 * One writer is called again and again while the board moves on, goes back, is swapped for another
 * or holds an unplayable record, so both of its paths are used: appending to the last text and
 * starting over. `playCoordinates` puts moves on the board and `fullText` supplies the reference.
 */
#include "games/chess/cgIncrementalNotation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/chess/cgBoard.h"
#include "games/chess/cgNotation.h"
#include "games/chess/cgPerft.h"
#include "games/chess/testing/ChessTesting.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

// Builds a new cgNotation on each call, so nothing is carried over from one comparison to the
// next.
std::string fullText(const cgBoard& board) {
    return cgNotation(board).writeFullNotation(cgNotation::NotationType::Algebraic,
                                               cgNotation::FormatType::None);
}

// PlayCoordinates answers with a value when a move fails. The assertion needs a function returning
// void, and on failure it leaves only this helper, not the test that called it.
void playCoordinates(cgBoard& board, const std::vector<std::string>& moves) {
    ASSERT_FALSE(cgPerft::PlayCoordinates(board, moves).has_value());
}

// Long random games written after every ply, with moves taken back now and then, must read exactly as
// the whole game written afresh; between them the games hold captures, both castlings, en passant and
// promotions.
TEST(cgIncrementalNotation, FollowsLongGamesWithTakeBacksExactlyAsAFullWriting) {
    // The written-out game has both sides castle on the queen's side; with twelve plies it ends
    // before the first take-back below.
    std::vector<std::vector<std::string>> games = {
        {"d2d4", "d7d5", "c1f4", "c8f5", "b1c3", "b8c6", "d1d2", "d8d7", "e1c1", "e8c8", "e2e4", "d5e4"}};
    for (uint32_t seed = 41; seed <= 48; ++seed) {
        games.push_back(chesstesting::RandomGame(seed, 240));
    }
    std::string everything;
    for (size_t g = 0; g < games.size(); ++g) {
        SCOPED_TRACE(g);
        const std::vector<std::string>& game = games[g];
        cgIncrementalNotation writer;
        cgBoard board;
        for (size_t ply = 0; ply < game.size(); ++ply) {
            playCoordinates(board, {game[ply]});
            ASSERT_EQ(writer.Write(board), fullText(board)) << "after ply " << ply + 1;
            // First true at ply 36, then at 73 and 110, so there are two plies to take back. The
            // shorter board makes the writer start over, and replaying the same two moves lets the
            // outer loop go on as if nothing had happened.
            if (ply % 37 == 36) {
                board.revert();
                board.revert();
                ASSERT_EQ(writer.Write(board), fullText(board)) << "after taking back at ply " << ply + 1;
                playCoordinates(board, {game[ply - 1], game[ply]});
                ASSERT_EQ(writer.Write(board), fullText(board)) << "after replaying ply " << ply + 1;
            }
        }
        everything += writer.Write(board);
    }
    for (const char* feature : {"x", "O-O ", "O-O-O", "=Q"}) {
        EXPECT_NE(everything.find(feature), std::string::npos) << feature;
    }
}

TEST(cgIncrementalNotation, StartsOverForANewLoadedOrDifferentlyStartedGame) {
    cgIncrementalNotation writer;
    cgBoard first;
    playCoordinates(first, {"e2e4", "e7e5", "g1f3"});
    ASSERT_EQ(writer.Write(first), "1. e4 e5 2. Nf3 ");

    EXPECT_EQ(writer.Write(cgBoard()), "");

    cgBoard loaded;
    cgNotation notation(loaded);
    ASSERT_TRUE(notation.Read("1. d4 d5 2. c4 dxc4 "));
    ASSERT_TRUE(loaded.LoadGame(notation));
    EXPECT_EQ(writer.Write(loaded), "1. d4 d5 2. c4 dxc4 ");

    // The same first move from a start with Black's d-pawn already on d5: the pawn's capture that
    // follows reads as one only when the writer replays from the right start.
    cgBoard standard;
    // Leaves the writer holding just e2e4, which is also the first move of the next game. Neither
    // the length nor the record differs then, so only the start position can tell the two games
    // apart.
    playCoordinates(standard, {"e2e4"});
    ASSERT_EQ(writer.Write(standard), "1. e4 ");
    std::vector<int8_t> position(cgBoard::defaultStartPosition.begin(), cgBoard::defaultStartPosition.end());
    // Squares count row by row from a8, eight to a row: 11 is row 1, column 3, and 27 is row 3,
    // column 3.
    position[11] = 0;   // d7
    position[27] = -1;  // d5
    cgBoard advanced(position);
    playCoordinates(advanced, {"e2e4", "a7a6", "e4d5"});
    EXPECT_EQ(writer.Write(advanced), fullText(advanced));
    EXPECT_EQ(writer.Write(advanced), "1. e4 a6 2. exd5 ");
}

TEST(cgIncrementalNotation, AMoveThatCannotBePlayedEndsTheTextAndIsReportedOnEveryWrite) {
    platform::testing::LogCapture logs;
    cgIncrementalNotation writer;
    cgBoard board;
    playCoordinates(board, {"e2e4", "e7e5"});
    // Added straight to the record, so the pieces do not move; that is why removing the entry
    // later is enough to play on.
    board.moves.emplace_back(40, 32, 0);  // from a3, where nothing stands
    EXPECT_EQ(writer.Write(board), "1. e4 e5 ");
    EXPECT_EQ(writer.Write(board), "1. e4 e5 ");
    const std::vector<std::string> texts = logs.Texts();
    const auto stops = std::count_if(texts.begin(), texts.end(), [](const std::string& text) {
        return text.starts_with("Notation stops at a move that cannot be played");
    });
    // One report per write: the first stop drops the stored start, so the second write replays
    // from the beginning and meets the same move again.
    EXPECT_EQ(stops, 2);
    board.moves.pop_back();
    playCoordinates(board, {"g1f3"});
    EXPECT_EQ(writer.Write(board), "1. e4 e5 2. Nf3 ");
}

}  // namespace
}  // namespace tessel
