/*
 * Compares cgPerft's leaf counts with fixed published numbers and with Stockfish, reached through
 * UciOracle. The positions come from FEN text, from short openings and from seeded random games.
 * Since the move form here promotes only to a queen, the engine is asked for queen-only counts;
 * full counts would differ as soon as a promotion falls within the depth. Tests that need the
 * engine are skipped when it cannot be started.
 */
#include "games/chess/cgPerft.h"

#include <gtest/gtest.h>

#include "games/chess/testing/ChessTesting.h"

namespace tessel {
namespace {

using chesstesting::BoardFromFen;
using chesstesting::UciOracle;

TEST(cgPerft, StartPosition_MatchesPublishedCounts) {
    // Indexed by depth; the entry for depth 0 only keeps the indexes aligned, as the loop starts
    // at 1.
    const uint64_t expected[] = {1, 20, 400, 8902, 197281};
    for (int depth = 1; depth <= 4; ++depth) {
        SCOPED_TRACE(depth);
        cgBoard board;
        EXPECT_EQ(cgPerft::Count(board, depth), expected[depth]);
        // Compares the squares only, so the side to move and the castling rights are not covered.
        EXPECT_EQ(board.squares, cgBoard().squares) << "the count leaves the board as it was";
    }
}

TEST(cgPerft, KnownPositions_MatchPublishedCounts) {
    struct Case {
        const char* fen;
        std::vector<uint64_t> counts;  // depth 1, 2, ...
    };
    // The first count belongs to depth 1, hence the depth - 1 below. Stopping the second position
    // at depth 3 keeps promotions out, so its published numbers hold for a queen-only generator
    // too.
    const Case cases[] = {
        // Discovered checks, en passant along a pinned rank: a king may not step into a pawn's attack
        // or back along a checking line while it discovers check.
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w", {14, 191, 2812, 43238}},
        // Castling both sides, pins, en passant; no promotions up to depth 3.
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w", {48, 2039, 97862}},
    };
    for (const Case& c : cases) {
        for (size_t depth = 1; depth <= c.counts.size(); ++depth) {
            SCOPED_TRACE(std::string(c.fen) + " depth " + std::to_string(depth));
            // A fresh board for each depth keeps one failed count from spoiling the next.
            cgBoard board = BoardFromFen(c.fen);
            EXPECT_EQ(cgPerft::Count(board, static_cast<int>(depth)), c.counts[depth - 1]);
        }
    }
}

TEST(cgPerft, PositionsReachedByPlay_MatchTheOracle) {
    std::unique_ptr<UciOracle> oracle = UciOracle::Start();
    if (!oracle) {
        GTEST_SKIP() << "Stockfish is not installed at " << UciOracle::StockfishPath;
    }
    const std::vector<std::vector<std::string>> games = {
        {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6"},                          // both may castle soon
        {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1", "g8f6", "d2d4"},  // after castling
        {"d2d4", "d7d5", "c1f4", "c8f5", "b1c3", "b8c6", "d1d2", "d8d7"},          // long castling ahead
        {"e2e4", "d7d5", "e4e5", "f7f5"},                                          // en passant on f6
        {"e2e4", "a7a6", "e4e5", "d7d5", "d2d4", "c7c5"},                          // two en-passant chances
        {"d2d4", "e7e6", "c1g5", "f8b4", "c2c3"},                                  // pins both ways
        {"e2e4", "e7e5", "f1c4", "f8c5", "d1h5", "g8f6"},                          // mate threats
        {"e2e4", "f7f6", "d2d4", "g7g5"},                                          // mate in one
        {"e2e4", "d7d5", "e4d5", "c7c6", "d5c6", "d8d6", "c6b7", "d6e6"},          // promotions
        {"g2g4", "h7h5", "g4h5", "g7g6", "h5g6", "f8g7", "g6f7", "e8f8"},          // promotions
    };
    for (const auto& moves : games) {
        std::string line;
        for (const auto& m : moves)
            line += m + " ";
        SCOPED_TRACE(line);
        cgBoard board;
        // A line that cannot be played in full must end the test, or the two sides would count
        // different positions.
        ASSERT_FALSE(cgPerft::PlayCoordinates(board, moves).has_value());
        // The engine gets the move list rather than a position, so both sides build it by playing
        // from the start.
        EXPECT_EQ(cgPerft::Count(board, 3), oracle->QueenOnlyPerft("startpos", moves, 3));
    }
    const char* fen = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1";
    // Tests the oracle itself: it must give the published depth 4 count that the table above
    // expects of cgPerft.
    EXPECT_EQ(oracle->QueenOnlyPerft(std::string("fen ") + fen, {}, 4), 43238u);
}

TEST(cgPerft, PromotionsAndKiwipete_MatchTheQueenOnlyOracleToDepthFour) {
    std::unique_ptr<UciOracle> oracle = UciOracle::Start();
    if (!oracle) {
        GTEST_SKIP() << "Stockfish is not installed at " << UciOracle::StockfishPath;
    }
    const char* positions[] = {
        "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",  // promotions by step and by capture, both sides
        "4k3/1P6/8/8/8/8/6p1/4K3 w - - 0 1",        // a pawn each one step from queening
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",  // Kiwipete
    };
    for (const char* fen : positions) {
        SCOPED_TRACE(fen);
        cgBoard board = BoardFromFen(fen);
        // Depth 4 brings promotions into the third position, so the full published count would not
        // fit here.
        EXPECT_EQ(cgPerft::Count(board, 4), oracle->QueenOnlyPerft(std::string("fen ") + fen, {}, 4));
    }
}

TEST(cgPerft, RandomGames_MatchTheOracleAtEveryTenthPly) {
    std::unique_ptr<UciOracle> oracle = UciOracle::Start();
    if (!oracle) {
        GTEST_SKIP() << "Stockfish is not installed at " << UciOracle::StockfishPath;
    }
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        const std::vector<std::string> game = chesstesting::RandomGame(seed, 120);
        // The strict comparison leaves out the final position: a game of 35 half-moves is checked
        // after 10, 20 and 30.
        for (size_t ply = 10; ply < game.size(); ply += 10) {
            const std::vector<std::string> prefix(game.begin(),
                                                  game.begin() + static_cast<std::ptrdiff_t>(ply));
            SCOPED_TRACE("seed " + std::to_string(seed) + " ply " + std::to_string(ply));
            // Each prefix is replayed from the start, so no check depends on the one before.
            cgBoard board;
            ASSERT_FALSE(cgPerft::PlayCoordinates(board, prefix).has_value());
            EXPECT_EQ(cgPerft::Count(board, 2), oracle->QueenOnlyPerft("startpos", prefix, 2));
        }
    }
}

}  // namespace
}  // namespace tessel
