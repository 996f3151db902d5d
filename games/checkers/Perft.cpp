#include "games/checkers/Perft.h"

#include <algorithm>

namespace Checkers {

uint64_t Perft::FromStart(int depth) {
    Core start(nullptr);
    start.PrepareBoard(UserColor::Inactive);
    return Count(start, depth);
}

uint64_t Perft::Count(const Core& position, int depth) {
    if (depth <= 0) {
        return 1;
    }
    if (position.GameEnd) {
        return 0;
    }
    const BoardState& board = position.Board();
    const CheckerColor side = position.CurrentMoveColor();
    if (position.IsContinuingCapture() && position.SelectedChecker()) {
        const int from = BoardState::DarkIndexOf(position.SelectedChecker()->Square->Id);
        return CountLandings(board, side, from, depth);
    }
    return CountTurns(board, side, depth);
}

uint64_t Perft::CountTurns(const BoardState& board, CheckerColor side, int depth) {
    if (depth <= 0) {
        return 1;
    }
    uint64_t total = 0;
    const bool mustCapture = board.CanCapture(side);
    for (uint32_t mask = board.Pieces(side); mask != 0; mask &= mask - 1) {
        const int from = std::countr_zero(mask);
        if (mustCapture) {
            total += CountLandings(board, side, from, depth);
            continue;
        }
        const TargetList steps = board.Steps(from);
        if (depth == 1) {
            total += steps.size();
            continue;
        }
        for (int8_t to : steps) {
            BoardState next = board;
            next.Move(from, to);
            if (!next.IsKing(to) && BoardState::IsCrowningRow(to, side)) {
                next.Crown(to);
            }
            total += CountTurns(next, tessel::OtherColor(side), depth - 1);
        }
    }
    return total;
}

uint64_t Perft::CountLandings(const BoardState& board, CheckerColor side, int from, int depth) {
    const TargetList landings = board.CaptureLandings(from);
    uint64_t total = 0;
    for (size_t i = 0; i < landings.size(); ++i) {
        // A landing listed twice is one move.
        if (std::find(landings.begin(), landings.begin() + i, landings[i]) != landings.begin() + i) {
            continue;
        }
        total += CountCaptures(board, side, from, landings[i], depth);
    }
    return total;
}

uint64_t Perft::CountCaptures(const BoardState& board, CheckerColor side, int from, int to, int depth) {
    BoardState next = board;
    next.Remove(BoardState::JumpedSquare(from, to));
    next.Move(from, to);
    // A man that reaches its crowning row ends its turn there, crowned.
    if (!next.IsKing(to) && BoardState::IsCrowningRow(to, side)) {
        next.Crown(to);
        return CountTurns(next, tessel::OtherColor(side), depth - 1);
    }
    if (next.CanCapture(to)) {
        return CountLandings(next, side, to, depth);
    }
    return CountTurns(next, tessel::OtherColor(side), depth - 1);
}

}  // namespace Checkers
