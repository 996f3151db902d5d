/*
 * Generates one side's moves by filtering in place. Both sides' moves are first listed from the
 * board's move sets; the opponent's list then yields the checks, the pins and the squares closed
 * to the king. Castling, the sort by value, the king filter and the check filter follow in that
 * order, and a null move stands in for an empty list. The strict variant starts from this result,
 * drops the null move and plays each candidate on the board itself, taking it back before the
 * next.
 */
#include "games/chess/testing/ReferenceMoves.h"

#include <algorithm>
#include <bitset>
#include <optional>

#include "games/chess/cgValueModifiers.h"
#include "games/chess/testing/ChessTesting.h"

namespace tessel::chesstesting {

namespace {

using Access = cgBoardTestAccess;

int8_t kindOf(int8_t code) {
    return static_cast<int8_t>(code < 0 ? -code : code);
}

bool contains(const std::vector<uint8_t>& list, uint8_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool isSlider(int8_t kind) {
    return kind == 2 || kind == 4 || kind == 5;
}

// Walks a move set whose entries are target squares mixed with two markers. RayEnd starts a new
// ray; CaptureMarker ends the forward steps and starts the capture squares. Pawns may capture only
// after that marker, so an enemy piece straight ahead blocks them without giving a move.
// Positional values share the index k with the entries, markers included.
void appendFilteredMoves(const cgBoard& board, const cgMoveSet& set, std::vector<cgSimpleMove>& out) {
    const auto& squares = board.squares;
    const int8_t mover = squares[set.from];
    const bool pawnSet = set.type == 1 || set.type == -1;
    const bool reopenEachEntry = set.type == 6 || set.type == 3;
    bool capturesAllowed = !pawnSet;
    bool forwardPhase = true;
    bool rayOpen = true;
    for (size_t k = 0; k < set.moves.size(); ++k) {
        const int8_t e = set.moves[k];
        if (reopenEachEntry)
            rayOpen = true;
        if (e == cgMoveSet::RayEnd) {
            rayOpen = true;
            continue;
        }
        if (e == cgMoveSet::CaptureMarker) {
            forwardPhase = false;
            capturesAllowed = true;
            continue;
        }
        // A blocked ray matters only before the marker; capture squares are each tested by
        // themselves.
        if (!rayOpen && forwardPhase)
            continue;
        const auto target = static_cast<uint8_t>(e);
        const int8_t t = squares[target];
        if (forwardPhase && t == 0) {
            out.emplace_back(set.from, target, set.positionalValues[k]);
            continue;
        }
        const bool opponent = mover > 0 ? t < 0 : t > 0;
        if (opponent) {
            // Taking a king is listed too, with value 50, because ReferenceLegalMoves finds checks
            // by looking for such moves.
            if (capturesAllowed)
                out.emplace_back(set.from, target, kindOf(t) == 6 ? 50 : 127);
            rayOpen = false;
            continue;
        }
        if (!forwardPhase && capturesAllowed && t == 0 && target == board.enPassantSquare()) {
            const uint8_t on = board.enPassantCapturesOn();
            const int8_t victim = board.isSquare(on) ? squares[on] : 0;
            // Both sides are listed, so the colours must differ: after White plays e2e4, the white
            // pawn on d2 also attacks e3 but may not take its own pawn.
            if (kindOf(victim) == 1 && (mover > 0) != (victim > 0))
                out.push_back(cgEnPassantMove(set.from, target, 127, on));
            continue;
        }
        if (t != 0)
            rayOpen = false;
    }
}

void applyPinTest(const cgBoard& board, const cgSimpleMove& attack, std::vector<cgSimpleMove>& own) {
    const auto& squares = board.squares;
    const int8_t attacker = squares[attack.from];
    if (!isSlider(kindOf(attacker)))
        return;
    const std::optional<std::vector<uint8_t>> ray =
        board._getFullRayFor(*board._findMoveSetFor(attacker, attack.from), attack.to);
    if (!ray)
        return;
    const int8_t defendingKing = attacker > 0 ? -6 : 6;
    int occupied = 0;
    size_t kingAt = ray->size();
    for (size_t i = 0; i < ray->size(); ++i) {
        const int8_t code = squares[(*ray)[i]];
        if (code == defendingKing) {
            kingAt = i;
            break;
        }
        if (code != 0 && ++occupied > 1)
            return;
    }
    // A pin needs exactly one piece between attacker and king. With a black rook on e8, a white
    // rook on e4 and the white king on e1, the rook on e4 keeps its moves along the file and the
    // capture on e8, and loses those along the rank.
    if (kingAt == ray->size() || occupied != 1)
        return;
    const std::vector<uint8_t> line(ray->begin(), ray->begin() + static_cast<std::ptrdiff_t>(kingAt));
    std::erase_if(own, [&](const cgSimpleMove& m) {
        return contains(line, m.from) && !contains(line, m.to) && m.to != attack.from &&
               kindOf(squares[m.to]) != 6;
    });
}

void applyCheckFilter(const cgBoard& board, const std::vector<cgSimpleMove>& checks,
                      std::vector<cgSimpleMove>& own) {
    std::erase_if(own, [&](const cgSimpleMove& m) {
        if (board.isNullMove(m) || kindOf(board.squares[m.from]) == 6)
            return false;
        // Against two checks only king moves help. Against one, a move must land on a square
        // returned for that check, or take the checking pawn en passant, where the landing square
        // is not the pawn's own.
        if (checks.size() > 1)
            return true;
        const std::vector<uint8_t> block = board._getBlockAttackSquares(checks.front());
        return !(contains(block, m.to) || (m.isEnPassant() && m.attackingSquare == checks.front().from));
    });
}

void appendCastling(const cgBoard& board, bool white, std::vector<cgSimpleMove>& own) {
    // King and rook targets: white long, white short, black long, black short.
    const std::vector<uint8_t> targets = Access::CastleTargets(board);
    // Each side owns four entries, so Black's short castling reads targets 6 (king) and 7 (rook).
    const size_t side = white ? 0 : 4;
    const uint8_t king = white ? Access::WhiteKingStart(board) : Access::BlackKingStart(board);
    const std::vector<uint8_t>& rooks =
        white ? Access::WhiteRooksStart(board) : Access::BlackRooksStart(board);
    if (Access::CastlingEligible(board, white, true))
        own.push_back(cgCastlingMove(king, targets[side], 30, rooks[0], targets[side + 1]));
    if (Access::CastlingEligible(board, white, false))
        own.push_back(cgCastlingMove(king, targets[side + 2], 30, rooks[1], targets[side + 3]));
}

bool kingAttacked(const cgBoard& board, bool white) {
    for (size_t i = 0; i < board.squares.size(); ++i) {
        if (board.squares[i] == (white ? 6 : -6) && board.isSquareAttacked(static_cast<uint8_t>(i), !white))
            return true;
    }
    return false;
}

}  // namespace

std::vector<cgSimpleMove> ReferenceLegalMoves(cgBoard& board, bool asWhite) {
    // Must come first, as appendFilteredMoves reads the en passant square.
    Access::UpdateEnPassant(board);
    const auto& squares = board.squares;
    std::vector<cgSimpleMove> own, opponent;
    for (size_t i = 0; i < squares.size(); ++i) {
        const int8_t c = squares[i];
        if (c != 0)
            appendFilteredMoves(board, *board._findMoveSetFor(c, static_cast<uint8_t>(i)),
                                (asWhite ? c > 0 : c < 0) ? own : opponent);
    }
    std::vector<cgSimpleMove> checks;
    std::bitset<256> attackedByPiece;
    for (const cgSimpleMove& o : opponent) {
        const int8_t t = squares[o.to];
        // Pawn moves are left out because their forward steps attack nothing. A king move onto a
        // square that only a pawn guards therefore passes here and is left to the strict list.
        if (kindOf(squares[o.from]) != 1)
            attackedByPiece.set(o.to);
        if (kindOf(t) == 6)
            checks.push_back(o);
        else if (t != 0)
            applyPinTest(board, o, own);
    }
    if (checks.empty())
        appendCastling(board, asWhite, own);
    // The sort is stable, so moves of equal value keep the order in which they were listed, with
    // castling after the others worth 30.
    std::stable_sort(own.begin(), own.end(), [](const cgSimpleMove& a, const cgSimpleMove& b) {
        return a.positionalVal > b.positionalVal;
    });
    std::erase_if(own, [&](const cgSimpleMove& m) {
        return kindOf(squares[m.from]) == 6 && attackedByPiece.test(m.to);
    });
    // The check filter keeps a null move, so the result holds at least one entry.
    if (own.empty())
        own.push_back(board.nullMove());
    if (!checks.empty()) {
        applyCheckFilter(board, checks, own);
        if (own.empty())
            own.push_back(board.nullMove());
    }
    return own;
}

std::vector<cgSimpleMove> ReferenceStrictLegalMoves(cgBoard& board, bool asWhite) {
    std::vector<cgSimpleMove> result = ReferenceLegalMoves(board, asWhite);
    std::erase_if(result, [&](const cgSimpleMove& m) {
        if (board.isNullMove(m))
            return true;
        // Read before the move is played, while the piece still stands on m.from.
        const bool white = board.squares[m.from] > 0;
        cgSimpleMove played = m;
        board.move(played);
        const bool exposed = kingAttacked(board, white);
        // Restores the position that the next candidate, and the caller, rely on.
        board.revert();
        return exposed;
    });
    return result;
}

}  // namespace tessel::chesstesting
