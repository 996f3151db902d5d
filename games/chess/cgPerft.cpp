/*
 * Walks the tree of strictly legal moves by playing each one on the caller's board and reverting
 * it, so the board ends as it began. Moves are turned into coordinate text and back by comparing
 * squares with the generated legal moves, which means text can never play an illegal move. Only
 * PlayCoordinates leaves the board changed.
 */
#include "games/chess/cgPerft.h"

#include <algorithm>

namespace tessel {

namespace {

// Ask before the move is played, while the pawn is still on m.from. Row 0 is the eighth rank: e7e8
// goes to square 4, and 4 / 8 = 0.
bool promotes(const cgBoard& board, const cgSimpleMove& m) {
    const int8_t code = board.squares[m.from];
    const int rank = m.to / board.boardWidth;
    return (code == 1 && rank == 0) || (code == -1 && rank == board.boardHeight - 1);
}

// `lists` holds one move list per remaining depth, reused by every node at that depth.
uint64_t countBelow(cgBoard& board, int depth, std::vector<std::vector<cgSimpleMove>>& lists) {
    if (depth <= 0) {
        return 1;
    }
    // The last level is counted without playing its moves.
    if (depth == 1) {
        return board.countStrictLegalMoves(board.whiteTurnToMove());
    }
    // Holding this reference through the recursion works because deeper calls use only lower
    // indexes.
    std::vector<cgSimpleMove>& legal = lists[static_cast<size_t>(depth)];
    board.findStrictLegalMoves(board.whiteTurnToMove(), legal);
    uint64_t nodes = 0;
    for (cgSimpleMove& m : legal) {
        board.move(m);
        nodes += countBelow(board, depth - 1, lists);
        board.revert();
    }
    return nodes;
}

}  // namespace

uint64_t cgPerft::Count(cgBoard& board, int depth) {
    // One extra entry makes lists[depth] valid; a negative depth counts as 0.
    std::vector<std::vector<cgSimpleMove>> lists(static_cast<size_t>(std::max(depth, 0)) + 1);
    return countBelow(board, depth, lists);
}

std::vector<std::pair<std::string, uint64_t>> cgPerft::Divide(cgBoard& board, int depth) {
    std::vector<std::pair<std::string, uint64_t>> result;
    for (cgSimpleMove& m : board.findStrictLegalMoves(board.whiteTurnToMove())) {
        const std::string text = CoordinateText(board, m);
        board.move(m);
        // At depth 1 each move counts as 1.
        result.emplace_back(text, Count(board, depth - 1));
        board.revert();
    }
    return result;
}

std::string cgPerft::CoordinateText(const cgBoard& board, const cgSimpleMove& m) {
    if (!board.isSquare(m.from) || !board.isSquare(m.to)) {
        return "0000";
    }
    std::string text = board.SquareNames[m.from] + board.SquareNames[m.to];
    if (promotes(board, m)) {
        text += "q";
    }
    return text;
}

std::optional<cgSimpleMove> cgPerft::ParseCoordinate(cgBoard& board, std::string_view text) {
    if (text.size() != 4 && text.size() != 5) {
        return std::nullopt;
    }
    const uint8_t from = board.IndexFromCellName(text.substr(0, 2));
    const uint8_t to = board.IndexFromCellName(text.substr(2, 2));
    for (const cgSimpleMove& m : board.findStrictLegalMoves(board.whiteTurnToMove())) {
        if (m.from != from || m.to != to) {
            continue;
        }
        const bool promotion = promotes(board, m);
        // The suffix must fit the move: both "e7e8" for a promotion and "e2e4q" are refused.
        if ((text.size() == 5) != promotion || (promotion && text[4] != 'q')) {
            return std::nullopt;
        }
        return m;
    }
    return std::nullopt;
}

// On failure the moves before the returned index stay played.
std::optional<size_t> cgPerft::PlayCoordinates(cgBoard& board, const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) {
        std::optional<cgSimpleMove> m = ParseCoordinate(board, texts[i]);
        if (!m) {
            return i;
        }
        board.move(*m);
    }
    return std::nullopt;
}

}  // namespace tessel
