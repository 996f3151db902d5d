/*
 * Pins down the exact squares and order the generator gives, the ordering values cgMoveSet derives
 * from them, and how cgBoard cuts those geometric sets down to playable moves. Squares count row
 * by row from 0 on a8 to 63 on h1, so white pawns move towards lower numbers. The last test covers
 * the extra squares of special moves.
 */
#include "games/chess/cgMoveGenerator.h"

#include <gtest/gtest.h>

#include "games/chess/cgBoard.h"
#include "games/chess/cgMoveSet.h"
#include "games/chess/testing/ChessTesting.h"

namespace tessel {
namespace {

using Targets = std::vector<int32_t>;

TEST(cgMoveGenerator, Sets_MatchTheBoardGeometry) {
    const cgMoveGenerator generator(8, 8);
    struct Case {
        const char* name;
        Targets actual;
        Targets expected;
    };
    // A direction without any square still yields its -1: the bishop on c1 has two rays upwards,
    // then two empty ones that close at once. A double step puts -1 before the -2 marker, so e2
    // starts 44, 36, -1, -2 while e3 starts 36, -2.
    const Case cases[] = {
        {"knight b1", generator.EmulateKnightAt(57), {40, 42, 51}},
        {"knight h8", generator.EmulateKnightAt(7), {13, 22}},
        {"king a1", generator.EmulateKingAt(56), {57, 49, 48}},
        {"bishop c1", generator.EmulateBishopAt(58), {49, 40, -1, 51, 44, 37, 30, 23, -1, -1, -1}},
        {"rook a1",
         generator.EmulateRookAt(56),
         {48, 40, 32, 24, 16, 8, 0, -1, -1, -1, 57, 58, 59, 60, 61, 62, 63, -1}},
        {"white pawn e2", generator.EmulatePawnAt(52, true), {44, 36, -1, -2, 43, 45}},
        {"white pawn e3", generator.EmulatePawnAt(44, true), {36, -2, 35, 37}},
        {"white pawn e7", generator.EmulatePawnAt(12, true), {4, -2, 3, 5}},
        {"black pawn a7", generator.EmulatePawnAt(8, false), {16, 24, -1, -2, 17}},
        {"white pawn h2", generator.EmulatePawnAt(55, true), {47, 39, -1, -2, 46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(cgMoveSet, PositionalValues_AreTheSquareTableGainWithZeroForKingsAndMarkers) {
    const cgMoveGenerator generator(8, 8);
    const cgMoveSet knight(generator.EmulateKnightAt(57), 57, 3);
    // The knight's start square counts -5 in its table, so leaving it adds 5 to each target's
    // value: 3 - (-5) = 8.
    EXPECT_EQ(knight.positionalValues, (std::vector<int8_t>{3 + 5, 25 + 5, 5 + 5}));
    const cgMoveSet king(generator.EmulateKingAt(60), 60, 6);
    EXPECT_EQ(king.positionalValues, std::vector<int8_t>(king.moves.size(), 0));
    const cgMoveSet pawn(generator.EmulatePawnAt(52, true), 52, 1);
    EXPECT_EQ(pawn.positionalValues, (std::vector<int8_t>{15, 22, 0, 0, 15, 15}));
}

TEST(cgBoard, Filter_StopsRaysAtPiecesAndTakesOnlyOpponents) {
    cgBoard board = chesstesting::BoardFromFen("4k3/8/8/p7/8/8/P7/R3K3 w");
    const cgMoveSet* rook = board._findMoveSetFor(2, 56);
    ASSERT_NE(rook, nullptr);
    std::vector<uint8_t> targets;
    for (const cgSimpleMove& m : board._removeIllegalMoves(*rook))
        targets.push_back(m.to);
    EXPECT_EQ(targets, (std::vector<uint8_t>{57, 58, 59})) << "nothing beyond the own pawn or king";

    // Without the a2 pawn the file is open up to a5 (24), where the black pawn stands; a6 (16) is
    // the next square of the same ray.
    cgBoard facing = chesstesting::BoardFromFen("4k3/8/8/p7/8/8/8/R3K3 w");
    const auto moves = facing._removeIllegalMoves(*facing._findMoveSetFor(2, 56));
    int captures = 0;
    for (const cgSimpleMove& m : moves) {
        if (m.to == 24) {
            ++captures;
            EXPECT_EQ(m.positionalVal, 127);
        }
        EXPECT_NE(m.to, 16) << "the ray ends at the captured pawn";
    }
    EXPECT_EQ(captures, 1);

    // The knight on e3 (44) blocks the first step and so the second; the capture squares 43 and 45
    // are empty.
    cgBoard blocked = chesstesting::BoardFromFen("4k3/8/8/8/8/4n3/4P3/4K3 w");
    EXPECT_TRUE(blocked._removeIllegalMoves(*blocked._findMoveSetFor(1, 52)).empty())
        << "a pawn facing a piece has no step, no double step and nothing to take";
}

TEST(cgSimpleMove, Duplicate_KeepsTheExtraSquaresOfEachKind) {
    const cgSimpleMove castling = cgCastlingMove(60, 62, 30, 63, 61).duplicate();
    EXPECT_TRUE(castling.isCastling());
    EXPECT_EQ(castling.secondFrom, 63);
    EXPECT_EQ(castling.secondTo, 61);
    // A pawn from e5 (28) lands on d6 (19) but takes the pawn on d5 (27), so `to` alone cannot
    // tell which piece disappears.
    const cgSimpleMove ep = cgEnPassantMove(28, 19, 127, 27).duplicate();
    EXPECT_TRUE(ep.isEnPassant());
    EXPECT_EQ(ep.attackingSquare, 27);
}

}  // namespace
}  // namespace tessel
