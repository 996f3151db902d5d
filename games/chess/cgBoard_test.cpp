/*
 * Checks how the chess board lists, plays, takes back, loads, scores and prints moves, mostly on
 * small positions with expected values written out. Squares count from 0 at a8 along each row to
 * 63 at h1. Piece codes run from pawn 1 through rook, knight, bishop and queen to king 6, negative
 * for Black. The broader generator tests compare both sides' lists with a reference generator on
 * separate copies of a position. Tests that change a board take a snapshot first and compare it
 * after the revert; play counts lie outside the snapshot and are compared separately.
 */
#include "games/chess/cgBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "games/chess/cgNotation.h"
#include "games/chess/cgPerft.h"
#include "games/chess/testing/ChessTesting.h"
#include "games/chess/testing/ReferenceMoves.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using chesstesting::BoardFromFen;
using Access = cgBoardTestAccess;

// An empty result from PlayCoordinates means that the whole line was played. The check is an
// EXPECT because the ASSERT forms need a function returning void, so after a failed move the
// caller still gets a board.
cgBoard afterMoves(const std::vector<std::string>& moves) {
    cgBoard board;
    EXPECT_FALSE(cgPerft::PlayCoordinates(board, moves).has_value());
    return board;
}

// Sorted, so that callers compare which moves there are and not the order in which the generator
// lists them.
std::vector<std::string> coordinates(const cgBoard& board, const std::vector<cgSimpleMove>& moves) {
    std::vector<std::string> texts;
    for (const cgSimpleMove& m : moves)
        texts.push_back(cgPerft::CoordinateText(board, m));
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Looks at the two squares alone: any kind of move between them counts, so a caller who cares
// about castling or en passant has to check the kind as well.
bool hasMove(const std::vector<cgSimpleMove>& moves, uint8_t from, uint8_t to) {
    return std::any_of(moves.begin(), moves.end(),
                       [&](const cgSimpleMove& m) { return m.from == from && m.to == to; });
}

// Asks the strict list, so a castling move that fails the legality test does not count. The
// isCastling test keeps out ordinary moves that end on the same square.
bool offersCastling(cgBoard& board, bool white, uint8_t kingTarget) {
    for (const cgSimpleMove& m : board.findStrictLegalMoves(white)) {
        if (m.isCastling() && m.to == kingTarget)
            return true;
    }
    return false;
}

TEST(cgBoard, NewBoard_HasStandardBookkeeping) {
    cgBoard board;
    EXPECT_TRUE(board.whiteTurnToMove());
    // 65 lies outside 0 to 63, so it can stand for "no square" without clashing with a real one.
    EXPECT_EQ(board.illegalCellIndex, 65);
    EXPECT_EQ(Access::WhiteRooksStart(board), (std::vector<uint8_t>{56, 63}));
    EXPECT_EQ(Access::BlackRooksStart(board), (std::vector<uint8_t>{0, 7}));
    EXPECT_EQ(Access::WhiteKingStart(board), 60);
    EXPECT_EQ(Access::BlackKingStart(board), 4);
    // Pairs of king target and rook target: White long (58, 59) and short (62, 61), then Black
    // long (2, 3) and short (6, 5).
    EXPECT_EQ(Access::CastleTargets(board), (std::vector<uint8_t>{58, 59, 62, 61, 2, 3, 6, 5}));
    // The squares between king and rook, d1, c1 and b1. The king itself never crosses b1, a
    // difference that the castling cases below rely on.
    EXPECT_EQ(Access::WhiteLongCross(board), (std::vector<uint8_t>{59, 58, 57}));
    EXPECT_EQ(Access::WhiteShortCross(board), (std::vector<uint8_t>{61, 62}));
    const auto state = Access::Snapshot(board);
    EXPECT_FALSE(state.whiteHasCastled || state.blackHasCastled);
    EXPECT_EQ(state.whiteLeftRook + state.whiteRightRook + state.blackLeftRook + state.blackRightRook +
                  state.whiteKing + state.blackKing,
              0);
    ASSERT_EQ(board.SquareNames.size(), 64u);
    EXPECT_EQ(board.SquareNames[0], "a8");
    EXPECT_EQ(board.SquareNames[63], "h1");
}

TEST(cgBoard, IndexFromCellName_AnswersIllegalCellForTextThatNamesNoSquare) {
    const cgBoard board;
    // The index is eight times the row counted from the top plus the file: e4 is 4 * 8 + 4 = 36
    // and d6 is 2 * 8 + 3 = 19. Upper case and trailing characters are refused, not trimmed or
    // converted.
    const std::pair<const char*, int> cases[] = {{"a8", 0}, {"h1", 63}, {"e4", 36}, {"d6", 19}, {"zz", 65},
                                                 {"", 65},  {"a9", 65}, {"A1", 65}, {"e44", 65}};
    for (const auto& [name, index] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(board.IndexFromCellName(name), index);
    }
}

TEST(cgBoard, PositionList_OfWrongLengthOrUnknownCode_IsRefusedWithLogLine) {
    platform::testing::LogCapture log;
    std::vector<int8_t> bad(cgBoard::defaultStartPosition.begin(), cgBoard::defaultStartPosition.end());
    // The list keeps its 64 entries, so only the code 9, beyond the king's 6, can cause the
    // refusal.
    bad[20] = 9;
    const cgBoard unknownCode(bad);
    EXPECT_TRUE(log.Contains("Chess position refused: a square holds no piece code"));
    const cgBoard shortList(std::vector<int8_t>(10, 0));
    EXPECT_TRUE(log.Contains("Chess position refused: it needs 64 squares"));
    // A refused list still yields a usable board, set up as the standard start position.
    EXPECT_EQ(shortList.squares, cgBoard().squares);
}

TEST(cgBoard, StartPosition_HasTwentyMovesBestPositionalValueFirst) {
    cgBoard board;
    const auto pseudo = board.findLegalMoves(true);
    // Sixteen pawn moves and four knight moves. Nothing is pinned or in check here, so the strict
    // lists below have the same length.
    EXPECT_EQ(pseudo.size(), 20u);
    // The comparison is strict, so neighbours with equal values still count as sorted.
    EXPECT_TRUE(std::is_sorted(
        pseudo.begin(), pseudo.end(),
        [](const cgSimpleMove& a, const cgSimpleMove& b) { return a.positionalVal > b.positionalVal; }));
    EXPECT_EQ(pseudo.front().positionalVal, 30);  // a knight to c3 or f3
    EXPECT_EQ(board.findStrictLegalMoves(true).size(), 20u);
    // It is White's turn, yet Black's moves are listed: the argument chooses the side, not the
    // turn.
    EXPECT_EQ(board.findStrictLegalMoves(false).size(), 20u);
}

TEST(cgBoard, EnPassant_IsOfferedOnlyOnTheNextMoveAndRestoredByRevert) {
    // White's pawn stands on e5 (28) and Black's has just passed over d6 (19) to d5 (27).
    cgBoard board = afterMoves({"e2e4", "a7a6", "e4e5", "d7d5"});
    const auto moves = board.findLegalMoves(true);
    EXPECT_EQ(board.enPassantSquare(), 19);
    EXPECT_EQ(board.enPassantCapturesOn(), 27);
    auto ep = std::find_if(moves.begin(), moves.end(), [](const cgSimpleMove& m) { return m.isEnPassant(); });
    ASSERT_NE(ep, moves.end());
    EXPECT_EQ(ep->from, 28);
    EXPECT_EQ(ep->to, 19);
    EXPECT_EQ(ep->positionalVal, 127);
    // The taken pawn is not on the target square 19, so the record has to name its square
    // separately.
    EXPECT_EQ(ep->attackingSquare, 27);

    const auto before = Access::Snapshot(board);
    // After the move, both this record and the board's own entry must show the black pawn, code
    // -1, although the target square was empty.
    cgSimpleMove capture = *ep;
    board.move(capture);
    EXPECT_EQ(board.squares[27], 0);
    EXPECT_EQ(board.squares[19], 1);
    EXPECT_EQ(capture.capturedType, -1);
    EXPECT_EQ(board.moves.back().capturedType, -1);
    board.revert();
    EXPECT_EQ(Access::Snapshot(board), before);

    // One move by each side later both pawns still stand side by side and White is to move again,
    // so only the lapsed right explains the missing capture.
    cgBoard later = afterMoves({"e2e4", "a7a6", "e4e5", "d7d5", "b1c3", "h7h6"});
    EXPECT_FALSE(hasMove(later.findLegalMoves(true), 28, 19));
}

TEST(cgBoard, EnPassantCaptureOfTheCheckingPawn_IsLegal) {
    // After d7d5 the pawn on d5 attacks the king on e4. The capture lands on d6 but removes the
    // pawn from d5, so a legality test that looked for the checker only on the target square would
    // drop this move.
    cgBoard board = BoardFromFen("8/3p4/8/4P3/4K3/8/8/7k b");
    ASSERT_FALSE(cgPerft::PlayCoordinates(board, {"d7d5"}).has_value());
    ASSERT_TRUE(board.isChecked(true));
    const auto legal = board.findStrictLegalMoves(true);
    EXPECT_TRUE(hasMove(legal, 28, 19)) << "e5xd6 en passant takes the checker";
    EXPECT_FALSE(hasMove(legal, 28, 20)) << "e5-e6 does not answer the check";
}

// One castling question: set up `fen`, play `moves`, then see which castlings the side given by
// `white` is offered.
struct CastlingCase {
    const char* name;
    std::string fen;
    std::vector<std::string> moves;
    bool white;
    bool shortAllowed;
    bool longAllowed;
};

TEST(cgBoard, Castling_FollowsTheRulesOfKingAndRookMovesAndAttackedSquares) {
    // Ends in a space so that a case can append the side to move. The texts hold nothing but
    // placement and turn, so lost rights have to come from moves that are really played.
    const std::string open = "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R ";
    // The last two values are short, then long. The pawn cases need attacks on empty squares to be
    // seen: a black pawn on g2 cannot move to the empty f1 but still covers it, which stops
    // White's short castling. A rook on b8 covers b1, which the king does not cross, so long
    // castling stays. Cases that play moves use four, which brings the turn back to White.
    const CastlingCase cases[] = {
        {"both sides open", "r3k2r/8/8/8/8/8/8/R3K2R w", {}, true, true, true},
        {"black both sides", "r3k2r/8/8/8/8/8/8/R3K2R b", {}, false, true, true},
        {"rook moved and moved back", open + "w", {"h1g1", "a7a6", "g1h1", "a6a5"}, true, false, true},
        {"king moved and moved back", open + "w", {"e1f1", "a7a6", "f1e1", "a6a5"}, true, false, false},
        {"a piece between", "r3k2r/8/8/8/8/8/8/R3KB1R w", {}, true, false, true},
        {"b1 attacked only has to be empty", "1r2k2r/8/8/8/8/8/8/R3K2R w", {}, true, true, true},
        {"b1 taken by a pawn's diagonal", "r3k2r/8/8/8/8/8/p7/R3K2R w", {}, true, true, true},
        {"f1 attacked by a pawn's diagonal", "r3k2r/8/8/8/8/8/6p1/R3K2R w", {}, true, false, true},
        {"d1 attacked by a pawn's diagonal", "r3k2r/8/8/8/8/8/2p5/R3K2R w", {}, true, true, false},
        {"passing square attacked", "r3kr2/8/8/8/8/8/8/R3K2R w", {}, true, false, true},
        {"target square attacked", "r3k1r1/8/8/8/8/8/8/R3K2R w", {}, true, false, true},
        {"out of check", "r3k2r/8/8/8/4r3/8/8/R3K2R w", {}, true, false, false},
        {"black passing square attacked", "r3k2r/8/8/8/8/8/8/R3KR2 b", {}, false, false, true},
        {"black f8 attacked by a pawn", "r3k2r/6P1/8/8/8/8/8/R3K2R b", {}, false, false, true},
    };
    for (const CastlingCase& c : cases) {
        SCOPED_TRACE(c.name);
        cgBoard board = BoardFromFen(c.fen);
        ASSERT_FALSE(cgPerft::PlayCoordinates(board, c.moves).has_value());
        // The king's target tells the sides apart: g1 (62) or g8 (6) for short, c1 (58) or c8 (2)
        // for long.
        EXPECT_EQ(offersCastling(board, c.white, c.white ? 62 : 6), c.shortAllowed);
        EXPECT_EQ(offersCastling(board, c.white, c.white ? 58 : 2), c.longAllowed);
    }
}

TEST(cgBoard, RookTakenOnItsSquare_LosesCastlingUntilTakenBack) {
    cgBoard board = BoardFromFen("r3k2r/8/8/8/8/8/1b6/R3K2R b");
    ASSERT_TRUE(board.longCastlingRights(true));
    const auto before = Access::Snapshot(board);
    // The bishop takes the rook on a1 before that rook has ever moved, so counting the rook's own
    // moves would not be enough to end the right.
    ASSERT_FALSE(cgPerft::PlayCoordinates(board, {"b2a1"}).has_value());
    EXPECT_FALSE(board.longCastlingRights(true));
    EXPECT_TRUE(board.shortCastlingRights(true));
    // The other rook reaching a1 later does not bring long castling back.
    ASSERT_FALSE(
        cgPerft::PlayCoordinates(board, {"h1h3", "a1e5", "h3a3", "e5b8", "a3a1", "a8a7"}).has_value());
    // By now a rook stands on a1, the king has not moved, b1 to d1 are empty and no check is
    // given. The right alone is missing.
    EXPECT_FALSE(offersCastling(board, true, 58));
    // Seven plies: the capture on a1 and the six moves after it.
    for (int i = 0; i < 7; ++i)
        board.revert();
    EXPECT_EQ(Access::Snapshot(board), before);
}

TEST(cgBoard, PinnedPiece_KeepsOnlyMovesAlongThePinAndTheKingKeepsItsMoves) {
    cgBoard knight = BoardFromFen("4k3/8/8/8/4r3/8/4N3/4K3 w");
    const auto knightMoves = knight.findLegalMoves(true);
    // The knight on e2 (52) shields its king from the rook on e4. No knight move stays on the
    // e-file, so even the list before the strict test holds none for it.
    EXPECT_FALSE(std::any_of(knightMoves.begin(), knightMoves.end(),
                             [](const cgSimpleMove& m) { return m.from == 52; }));

    cgBoard rook = BoardFromFen("4k3/4r3/8/8/8/8/4R3/4K3 w");
    const auto pseudo = rook.findLegalMoves(true);
    std::vector<cgSimpleMove> rookMoves, kingMoves;
    // White has just these two pieces, so whatever does not start on e2 is a king move.
    for (const auto& m : pseudo)
        (m.from == 52 ? rookMoves : kingMoves).push_back(m);
    // The pinned rook may slide along the e-file up to and including the capture of the pinning
    // rook on e7.
    EXPECT_EQ(coordinates(rook, rookMoves),
              (std::vector<std::string>{"e2e3", "e2e4", "e2e5", "e2e6", "e2e7"}));
    EXPECT_EQ(coordinates(rook, kingMoves), (std::vector<std::string>{"e1d1", "e1d2", "e1f1", "e1f2"}));
}

TEST(cgBoard, DoubleCheck_LeavesOnlyKingMoves) {
    // The knight on f3 and the rook on a1 both give check. The knight on c2 could take the rook,
    // but the other check would remain, so no move of that knight may be listed.
    cgBoard board = BoardFromFen("4k3/8/8/8/8/5n2/2N5/r3K3 w");
    const auto pseudo = board.findLegalMoves(true);
    EXPECT_TRUE(
        std::all_of(pseudo.begin(), pseudo.end(), [&](const cgSimpleMove& m) { return m.from == 60; }));
    // d1 and d2 are attacked. So is f1: it lies behind the king on the rook's row and is open to
    // the rook once the king leaves e1.
    EXPECT_EQ(coordinates(board, board.findStrictLegalMoves(true)),
              (std::vector<std::string>{"e1e2", "e1f2"}));
}

TEST(cgBoard, SideWithoutMoves_GetsTheNullMoveAndNoStrictMoves) {
    cgBoard stalemate = BoardFromFen("k7/8/8/8/8/1q6/8/K7 w");
    const auto pseudo = stalemate.findLegalMoves(true);
    // The plain list is not empty for a side without moves: it holds one null move, whose from
    // square is the illegal index 65. Callers have to test for it, while the strict list is simply
    // empty.
    ASSERT_EQ(pseudo.size(), 1u);
    EXPECT_TRUE(stalemate.isNullMove(pseudo.front()));
    EXPECT_EQ(pseudo.front().from, 65);
    EXPECT_TRUE(stalemate.findStrictLegalMoves(true).empty());
    EXPECT_FALSE(stalemate.isChecked(true));
    EXPECT_FALSE(stalemate.verifyLegality(pseudo.front()));

    cgBoard mate = BoardFromFen("k7/8/8/8/8/2b5/1q6/K7 w");
    EXPECT_TRUE(mate.findStrictLegalMoves(true).empty());
    // Both positions leave the strict list empty, so isChecked is what separates mate from
    // stalemate.
    EXPECT_TRUE(mate.isChecked(true));
}

TEST(cgBoard, NullMove_ChangesOnlyTheMoveList) {
    cgBoard board;
    const auto before = Access::Snapshot(board);
    board.move(board.nullMove());
    EXPECT_EQ(board.moves.size(), 1u);
    EXPECT_EQ(board.squares, before.squares);
    // A null move is recorded in the move list but does not pass the turn.
    EXPECT_TRUE(board.whiteTurnToMove());
    board.revert();
    EXPECT_EQ(Access::Snapshot(board), before);
    // The snapshot matches again although the play count has gone from 0 to 1, so the counts are
    // not part of it.
    EXPECT_EQ(board.moveCount, 1);
    EXPECT_EQ(board.revertCount, 1);
    board.revert();  // nothing left to take back
    EXPECT_EQ(board.revertCount, 1);
}

// One move to play and take back. A fifth character in `move` marks a promotion.
struct PlayCase {
    const char* name;
    const char* fen;
    std::string move;
    int square;     // a square the move changes
    int8_t result;  // the code on it afterwards
};

TEST(cgBoard, MoveAndRevert_RestoreSquaresCountersTurnAndCastledFlags) {
    // The castling cases look at the rook's landing square, for example f1 (61), because a plain
    // king move would leave that square empty. In the promotion cases the result is 5 or -5, a
    // queen of the moving side.
    const PlayCase cases[] = {
        {"white short castling", "r3k2r/8/8/8/8/8/8/R3K2R w", "e1g1", 61, 2},
        {"white long castling", "r3k2r/8/8/8/8/8/8/R3K2R w", "e1c1", 59, 2},
        {"black short castling", "r3k2r/8/8/8/8/8/8/R3K2R b", "e8g8", 5, -2},
        {"black long castling", "r3k2r/8/8/8/8/8/8/R3K2R b", "e8c8", 3, -2},
        {"white promotion", "4k3/1P6/8/8/8/8/8/4K3 w", "b7b8q", 1, 5},
        {"white promotion by capture", "n3k3/1P6/8/8/8/8/8/4K3 w", "b7a8q", 0, 5},
        {"black promotion on a1", "4k3/8/8/8/8/8/p7/4K3 b", "a2a1q", 56, -5},
        {"black promotion by capture on a1", "4k3/8/8/8/8/8/1p6/R3K3 b", "b2a1q", 56, -5},
        {"black promotion on h1", "4k3/8/8/8/8/8/7p/K7 b", "h2h1q", 63, -5},
        {"rook capture", "r3k2r/8/8/8/8/8/8/R3K2R w", "a1a8", 0, 2},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        cgBoard board = BoardFromFen(c.fen);
        const auto before = Access::Snapshot(board);
        const std::optional<cgSimpleMove> parsed = cgPerft::ParseCoordinate(board, c.move);
        ASSERT_TRUE(parsed.has_value());
        cgSimpleMove m = *parsed;
        // Read after parsing, so that the differences checked below cover just this one move and
        // its revert.
        const int32_t movesBefore = board.moveCount;
        const int32_t revertsBefore = board.revertCount;
        board.move(m);
        EXPECT_EQ(board.squares[static_cast<size_t>(c.square)], c.result);
        EXPECT_NE(board.whiteTurnToMove(), before.whiteToMove);
        // True exactly for the five-character texts: "b7b8q" has five characters, "e1g1" four.
        EXPECT_EQ(board.moves.back().queened, c.move.size() == 5);
        if (m.isCastling()) {
            EXPECT_TRUE(before.whiteToMove ? board.whiteHasCastled : board.blackHasCastled);
        }
        board.revert();
        EXPECT_EQ(Access::Snapshot(board), before);
        EXPECT_EQ(board.moveCount, movesBefore + 1) << "counts only grow";
        EXPECT_EQ(board.revertCount, revertsBefore + 1);
    }
}

TEST(cgBoard, Duplicate_IsIndependentAndStartsItsOwnCounts) {
    cgBoard source = afterMoves({"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1"});
    ASSERT_TRUE(source.whiteHasCastled);
    const auto before = Access::Snapshot(source);
    // The copy takes over the move list and the move counters of the pieces, but its play counts
    // start at zero.
    cgBoard copy = source.duplicate();
    EXPECT_EQ(copy.moveCount, 0);
    EXPECT_EQ(copy.revertCount, 0);
    EXPECT_EQ(copy.moves.size(), source.moves.size());
    EXPECT_FALSE(copy.whiteHasCastled) << "derived from the position: White still has rooks";
    EXPECT_FALSE(offersCastling(copy, true, 62)) << "the king's move counter is taken over";
    // Takes back all seven moves on the copy. The source must not notice, which would fail if the
    // two shared any state.
    copy.revertToStart();
    EXPECT_EQ(copy.squares, cgBoard().squares);
    EXPECT_TRUE(copy.moves.empty());
    EXPECT_EQ(Access::Snapshot(source), before);
}

TEST(cgBoard, LoadGame_PlaysGeneratorMovesAndRefusesAGameWithAnIllegalMove) {
    cgBoard scratch;
    cgNotation notation(scratch);
    // The records hold just two squares and no kind, even for the king's step from 60 to 62, so
    // LoadGame has to find the matching generator move itself.
    for (auto [from, to] : {std::pair{52, 36}, {12, 28}, {62, 45}, {1, 18}, {61, 34}, {5, 26}, {60, 62}}) {
        notation.AddMove(cgSimpleMove(static_cast<uint8_t>(from), static_cast<uint8_t>(to), 0));
    }
    cgBoard board;
    ASSERT_TRUE(board.LoadGame(notation));
    EXPECT_TRUE(board.moves.back().isCastling()) << "a plain record becomes the generator's castling";
    // The rook has reached f1, so castling was really played and not just a king step of two
    // squares.
    EXPECT_EQ(board.squares[61], 2);

    platform::testing::LogCapture log;
    // With d2d4 played it is Black's turn, so e7e5 is accepted and the refusal falls on the second
    // record. That tests a failure halfway, after which the board must still hold its old game.
    cgBoard target = afterMoves({"d2d4"});
    const auto before = Access::Snapshot(target);
    const int32_t countBefore = target.moveCount;
    cgNotation bad(scratch);
    bad.AddMove(cgSimpleMove(12, 28, 0));  // e7e5, legal
    bad.AddMove(cgSimpleMove(36, 20, 0));  // e4-e6: no piece there
    EXPECT_FALSE(target.LoadGame(bad));
    EXPECT_TRUE(log.Contains("Game not loaded: move 2 (e4-e6) is not a legal move"));
    EXPECT_EQ(Access::Snapshot(target), before);
    // A revert does not lower moveCount, so an unchanged count shows that the accepted first move
    // was not played on this board and then taken back.
    EXPECT_EQ(target.moveCount, countBefore);
}

TEST(cgBoard, VerifyLegality_RefusesMovesThatLeaveTheKingCapturable) {
    // The king on a5 may not step to b6, which the c7 pawn attacks; a4 is safe.
    cgBoard board = BoardFromFen("8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w");
    EXPECT_FALSE(board.verifyLegality(cgSimpleMove(24, 17, 0)));
    EXPECT_TRUE(board.verifyLegality(cgSimpleMove(24, 32, 0)));
    // Created after the two checks above, so the expected line can only come from the call with
    // the empty square.
    platform::testing::LogCapture log;
    EXPECT_FALSE(board.verifyLegality(cgSimpleMove(40, 32, 0)));  // a3 is empty
    EXPECT_TRUE(log.Contains("Failed to test move to 32"));
}

// Every field a generated record carries, in list order.
void expectSameLists(const std::vector<cgSimpleMove>& actual, const std::vector<cgSimpleMove>& expected) {
    // Different lengths end this helper here, so the loop never reads past the end of the shorter
    // list. The calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i));
        const cgSimpleMove& a = actual[i];
        const cgSimpleMove& e = expected[i];
        EXPECT_EQ(std::tie(a.from, a.to, a.positionalVal, a.kind, a.capturedType, a.queened, a.val),
                  std::tie(e.from, e.to, e.positionalVal, e.kind, e.capturedType, e.queened, e.val));
        EXPECT_EQ(std::tie(a.secondFrom, a.secondTo, a.attackingSquare),
                  std::tie(e.secondFrom, e.secondTo, e.attackingSquare));
    }
}

// Both sides' lists on a copy of the position, against the reference generator on another copy: the
// same moves in the same order, the same en-passant squares and the same play counts.
void expectReferenceLists(const cgBoard& position) {
    for (bool white : {true, false}) {
        SCOPED_TRACE(white ? "white" : "black");
        // New copies for each side, so that en-passant squares and counts left by White's lists
        // cannot affect Black's.
        cgBoard ours = position, reference = position;
        expectSameLists(ours.findLegalMoves(white), chesstesting::ReferenceLegalMoves(reference, white));
        EXPECT_EQ(ours.enPassantSquare(), reference.enPassantSquare());
        EXPECT_EQ(ours.enPassantCapturesOn(), reference.enPassantCapturesOn());
        const auto strict = ours.findStrictLegalMoves(white);
        expectSameLists(strict, chesstesting::ReferenceStrictLegalMoves(reference, white));
        EXPECT_EQ(ours.countStrictLegalMoves(white), strict.size());
        // The strict moves are worked out twice on our copy, once as a list and once as a count,
        // but once on the reference. If one pass plays 20 moves, ours has grown by 40 and the
        // reference by 20. A shortcut in the count must therefore still add the same plays.
        EXPECT_EQ(ours.moveCount - position.moveCount, 2 * (reference.moveCount - position.moveCount));
        EXPECT_EQ(ours.revertCount - position.revertCount,
                  2 * (reference.revertCount - position.revertCount));
        // Generating may play and take back moves, but has to leave the position as it was.
        EXPECT_EQ(Access::Snapshot(ours), Access::Snapshot(position));
    }
}

TEST(cgBoard, Generator_GivesTheReferenceListsWithTheSameSideEffects) {
    const char* positions[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w",  // castling, pins
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w",                          // en passant along a pinned rank
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w",    // promotions, checks
        "4k3/8/8/8/8/5n2/2N5/r3K3 w",                                 // double check
        "4k3/4r3/8/1b6/8/8/3RN3/4K3 w",                               // two pins, one per line
        "8/8/3k4/8/8/3K4/8/8 w",                                      // kings side by side
        "4k3/8/8/8/8/8/8/4K1K1 w",                                    // two white kings
        "4k3/8/8/8/8/8/q7/8 w",                                       // no white king
    };
    for (const char* fen : positions) {
        SCOPED_TRACE(fen);
        expectReferenceLists(BoardFromFen(fen));
    }
    // Random games, strictly legal and as the search plays them (pseudo-legal: kings taken, null moves).
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        // Even seeds play strict moves and stop at mate or stalemate. Odd seeds draw from the
        // plain list, where a side without moves gets a null move and the game runs on to the
        // limit of 90 plies.
        const bool strictOnly = seed % 2 == 0;
        cgBoard board;
        uint32_t state = seed * 2654435761u;
        for (int ply = 0; ply < 90; ++ply) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " ply " + std::to_string(ply));
            expectReferenceLists(board);
            const bool white = board.whiteTurnToMove();
            std::vector<cgSimpleMove> choices =
                strictOnly ? board.findStrictLegalMoves(white) : board.findLegalMoves(white);
            if (choices.empty())
                break;
            state = state * 1664525u + 1013904223u;
            // The low bits of this kind of generator repeat after short periods, so the choice is
            // made from the higher ones. The fixed seeds give the same games on every run.
            board.move(choices[(state >> 8) % choices.size()]);
        }
    }
}

// A crowded random position: mostly one king a side (sometimes none or two), pawns off the back rows
// and more of them on their start rows, so that checks, pins, double checks and en passant all come up.
cgBoard crowdedPosition(std::mt19937& random) {
    std::vector<int8_t> position(64, 0);
    // Draws again until it hits an empty square, so the rows asked for must still have one. Rows
    // count from the top: (6, 6) draws from 48 to 55 and (1, 6) from 8 to 55, which keeps pawns
    // off both back rows.
    auto emptySquare = [&](int firstRow, int lastRow) {
        for (;;) {
            const auto square = static_cast<size_t>(8 * firstRow + random() % (8 * (lastRow - firstRow + 1)));
            if (position[square] == 0)
                return square;
        }
    };
    for (int8_t sign : {1, -1}) {
        // One roll in twenty gives no king and one gives two; the other eighteen give one.
        const uint32_t roll = random() % 20;
        const int kings = roll == 0 ? 0 : roll == 1 ? 2 : 1;
        for (int k = 0; k < kings; ++k)
            position[emptySquare(0, 7)] = static_cast<int8_t>(6 * sign);
        for (int pawns = 0; pawns < 5; ++pawns) {
            const int startRow = sign > 0 ? 6 : 1;
            position[random() % 2 ? emptySquare(startRow, startRow) : emptySquare(1, 6)] = sign;
        }
        // Two to seven pieces with codes 2 to 5, rook to queen. Plain remainders of mt19937 are
        // used because the standard fixes its output, so a seed gives the same position with any
        // standard library.
        const int pieces = 2 + static_cast<int>(random() % 6);
        for (int p = 0; p < pieces; ++p)
            position[emptySquare(0, 7)] = static_cast<int8_t>(sign * (2 + static_cast<int>(random() % 4)));
    }
    return cgBoard(position);
}

// The count takes a shortcut for most moves of a side with one king; the lists, the count and the play
// counts still agree with the reference on positions no game from the start reaches, and on the
// positions a few strictly legal moves on.
TEST(cgBoard, Generator_GivesTheReferenceListsAfterDoubleStepsBesideAPawn) {
    struct Case {
        const char* fen;
        const char* doubleStep;
    };
    const Case cases[] = {
        {"8/r4pK1/8/4P3/8/8/8/k7 b", "f7f5"},    // the step discovers check; taking it answers nothing
        {"8/3p4/8/4P3/4K3/8/8/k7 b", "d7d5"},    // the step gives check; taking it answers it
        {"1b6/3p4/8/4P3/8/8/7K/k7 b", "d7d5"},   // the taker is pinned and stays on its line
        {"k3r3/3p4/8/4P3/8/8/8/4K3 b", "d7d5"},  // the taker is pinned and would leave its line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        cgBoard board = BoardFromFen(c.fen);
        // The position text has no en-passant field, so the right to capture exists only if the
        // double step is actually played.
        ASSERT_FALSE(cgPerft::PlayCoordinates(board, {c.doubleStep}).has_value());
        expectReferenceLists(board);
    }
}

TEST(cgBoard, Generator_GivesTheReferenceListsOnCrowdedRandomPositions) {
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        std::mt19937 random(seed);
        cgBoard board = crowdedPosition(random);
        for (int ply = 0; ply < 4; ++ply) {
            // The trace includes the drawn board, so a failure can be followed without rebuilding
            // the position from its seed.
            SCOPED_TRACE("seed " + std::to_string(seed) + " ply " + std::to_string(ply) +
                         board.boardToNeatString());
            expectReferenceLists(board);
            std::vector<cgSimpleMove> choices = board.findStrictLegalMoves(board.whiteTurnToMove());
            if (choices.empty())
                break;
            board.move(choices[random() % choices.size()]);
        }
    }
}

TEST(cgBoard, Evaluate_ScoresMaterialSquaresAndCastling) {
    EXPECT_EQ(cgBoard().Evaluate(), -10);
    EXPECT_EQ(afterMoves({"e2e4"}).Evaluate(), 12);
    EXPECT_EQ(BoardFromFen("4k3/8/8/8/8/8/8/4K3 w").Evaluate(), 0);
    // Both games are the same up to White's castling, so the difference below is the effect of
    // that one move: -37 + 85 + 7 = 55.
    cgBoard beforeCastling = afterMoves({"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5"});
    cgBoard afterCastling = afterMoves({"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1"});
    // The rights (+22, +15) go, castling earns +85 and the rook gains f1's square value 7.
    EXPECT_EQ(afterCastling.Evaluate() - beforeCastling.Evaluate(), -37 + 85 + 7);
    // Pairs: rooks and bishops on squares worth 0 (the rooks off the king's rank, so no castling).
    EXPECT_EQ(BoardFromFen("4k3/8/8/8/8/8/R6R/1B2K1B1 w").Evaluate() -
                  BoardFromFen("4k3/8/8/8/8/8/7R/4K1B1 w").Evaluate(),
              5000 + 3150 + 400);
}

TEST(cgBoard, LogForms_WriteCodesSquaresAndRights) {
    cgBoard board;
    // Codes are written without separators, the 32 zeros being the four empty rows. After the
    // board come 65, the index for no square, and four flags.
    EXPECT_EQ(board.boardToString(), "-2-3-4-5-6-4-3-2-1-1-1-1-1-1-1-1" + std::string(32, '0') +
                                         "1111111123456432" + "65TrueTrueTrueTrue");
    // 34 characters are one line break, eight cells of four characters and the closing line break.
    EXPECT_EQ(board.boardToNeatString().substr(0, 34), "\n -2  -3  -4  -5  -6  -4  -3  -2 \n");
    EXPECT_EQ(board.moveToString(cgSimpleMove(52, 36, 0)), "(1) 52->36");
    EXPECT_EQ(board.moveToString(cgSimpleMove(65, 65, 0)), "invalid move");
    cgBoard castle = BoardFromFen("r3k2r/8/8/8/8/8/8/R3K2R w");
    // The code in front is the moving piece; a code after the target appears when that square is
    // occupied, here by Black's rook.
    EXPECT_EQ(castle.moveToString(cgSimpleMove(56, 0, 0)), "(2) 56->0(-2)");
    EXPECT_EQ(castle.moveToString(cgCastlingMove(60, 62, 30, 63, 61)),
              "(castling) 60(6) -> 62 (0)  63(2) -> 61(0)");
}

}  // namespace
}  // namespace tessel
