/*
 * Counts sequences of turns by recursion over copied board states, so no move has to be undone and
 * the caller's position stays as it was. Count enters from a game model, CountTurns chooses
 * captures or steps for the side to move, and CountCapture plays one jump and then either goes on
 * with the same piece or passes the turn.
 */
#include "games/checkers/Perft.h"

#include <bit>

namespace Checkers {

uint64_t Perft::FromStart(int depth) {
    Core start(nullptr);
    start.PrepareBoard(UserColor::Inactive);
    return Count(start, depth);
}

uint64_t Perft::Count(const Core& position, int depth) {
    // Tested before GameEnd, so at depth 0 even a finished game counts as one position.
    if (depth <= 0) {
        return 1;
    }
    if (position.GameEnd) {
        return 0;
    }
    const BoardState& board = position.Board();
    const CheckerColor side = position.CurrentMoveColor();
    // A capture in progress binds the turn to the selected piece, so only its jumps are counted.
    if (position.IsContinuingCapture() && position.SelectedChecker()) {
        const int from = BoardState::DarkIndexOf(position.SelectedChecker()->Square->Id);
        return CountLandings(board, side, from, depth);
    }
    return CountTurns(board, side, depth);
}

// The turn's moves are taken direction by direction: the sums are the same as piece by piece.
uint64_t Perft::CountTurns(const BoardState& board, CheckerColor side, int depth) {
    if (depth <= 0) {
        return 1;
    }
    uint64_t total = 0;
    // Capturing is compulsory: if one capture exists, no plain step is counted.
    if (board.CanCapture(side)) {
        for (int direction = 0; direction < BoardState::kDirections; ++direction) {
            ForEachSquare(board.CapturersToward(direction, side),
                          [&](int from) { total += CountCapture(board, side, from, direction, depth); });
        }
        return total;
    }
    // The last turn's steps are counted, not played.
    if (depth == 1) {
        // Each step would reach depth 0 and add 1, so the sum is the number of steps, 7 from the
        // start position.
        return static_cast<uint64_t>(board.StepCount(side));
    }
    for (int direction = 0; direction < BoardState::kDirections; ++direction) {
        ForEachSquare(board.SteppersToward(direction, side), [&](int from) {
            const int to = BoardState::StepFrom(from, direction);
            BoardState next = board;
            next.Move(from, to);
            if (!next.IsKing(to) && BoardState::IsCrowningRow(to, side)) {
                next.Crown(to);
            }
            total += CountTurns(next, tessel::OtherColor(side), depth - 1);
        });
    }
    return total;
}

uint64_t Perft::CountLandings(const BoardState& board, CheckerColor side, int from, int depth) {
    return CountCapturesIn(board, side, from, board.CaptureDirections(from), depth);
}

// Each capture direction is one landing, so a landing the rules offer twice is counted once.
uint64_t Perft::CountCapturesIn(const BoardState& board, CheckerColor side, int from, unsigned directions,
                                int depth) {
    uint64_t total = 0;
    // Clears the lowest set bit each round: mask 0101 gives direction 0, then 0100 gives direction
    // 2, then 0 ends the loop.
    for (; directions != 0; directions &= directions - 1) {
        total += CountCapture(board, side, from, std::countr_zero(directions), depth);
    }
    return total;
}

uint64_t Perft::CountCapture(const BoardState& board, CheckerColor side, int from, int direction, int depth) {
    const int to = BoardState::JumpFrom(from, direction);
    BoardState next = board;
    next.Remove(BoardState::StepFrom(from, direction));
    next.Move(from, to);
    // A man that reaches its crowning row ends its turn there, crowned.
    if (!next.IsKing(to) && BoardState::IsCrowningRow(to, side)) {
        next.Crown(to);
        return CountTurns(next, tessel::OtherColor(side), depth - 1);
    }
    if (const unsigned more = next.CaptureDirections(to); more != 0) {
        // The depth is passed on unchanged because the turn is not over; it drops only when the
        // other side moves.
        return CountCapturesIn(next, side, to, more, depth);
    }
    return CountTurns(next, tessel::OtherColor(side), depth - 1);
}

}  // namespace Checkers
