#include "games/checkers/BoardState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

namespace Checkers {
namespace {

// A crowded board of both colours with kings on both sides, different for every seed.
BoardState RandomBoard(uint32_t seed) {
    std::mt19937 random(seed);
    BoardState board;
    for (int dark = 0; dark < BoardState::kDarkSquares; ++dark) {
        const uint32_t roll = random() % 10;
        if (roll < 4) {
            continue;
        }
        const CheckerColor color = roll < 7 ? CheckerColor::White : CheckerColor::Black;
        board.Place(dark, color, random() % 4 == 0);
    }
    return board;
}

std::set<int> Distinct(const TargetList& targets) {
    return {targets.begin(), targets.end()};
}

// The side-wide questions, asked once per direction over bit sets, against the same questions asked
// piece by piece through the step and jump tables.
TEST(BoardState, SideWideQuestionsAgreeWithEachPiecesOwn) {
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const BoardState board = RandomBoard(seed);
        for (CheckerColor side : {CheckerColor::White, CheckerColor::Black}) {
            SCOPED_TRACE("seed " + std::to_string(seed) +
                         (side == CheckerColor::White ? " white" : " black"));
            int steps = 0;
            bool canCapture = false;
            std::array<uint32_t, BoardState::kDirections> steppers{}, capturers{};
            ForEachSquare(board.Pieces(side), [&](int dark) {
                const TargetList own = board.Steps(dark);
                steps += static_cast<int>(own.size());
                canCapture = canCapture || board.CanCapture(dark);
                std::set<int> landings;
                for (int direction = 0; direction < BoardState::kDirections; ++direction) {
                    const int8_t next = BoardState::StepFrom(dark, direction);
                    if (next != BoardState::kOffBoard &&
                        std::find(own.begin(), own.end(), next) != own.end()) {
                        steppers[direction] |= uint32_t{1} << dark;
                    }
                    if ((board.CaptureDirections(dark) >> direction & 1u) != 0) {
                        capturers[direction] |= uint32_t{1} << dark;
                        landings.insert(BoardState::JumpFrom(dark, direction));
                    }
                }
                EXPECT_EQ(landings, Distinct(board.CaptureLandings(dark))) << "dark square " << dark;
            });
            EXPECT_EQ(board.StepCount(side), steps);
            EXPECT_EQ(board.HasStep(side), steps > 0);
            EXPECT_EQ(board.CanCapture(side), canCapture);
            for (int direction = 0; direction < BoardState::kDirections; ++direction) {
                EXPECT_EQ(board.SteppersToward(direction, side), steppers[direction])
                    << "direction " << direction;
                EXPECT_EQ(board.CapturersToward(direction, side), capturers[direction])
                    << "direction " << direction;
            }
        }
    }
}

// The board's edges: pieces on the border rows and columns step and capture only onto the board.
TEST(BoardState, EdgePiecesStayOnTheBoard) {
    BoardState board;
    board.Place(0, CheckerColor::White, true);   // top row, a king (b8)
    board.Place(4, CheckerColor::Black, false);  // below it, on the left edge
    board.Place(28, CheckerColor::Black, true);  // bottom row
    board.Place(24, CheckerColor::White, false);
    EXPECT_EQ(board.StepCount(CheckerColor::White), 1 + 2) << "the king is blocked but one way";
    EXPECT_FALSE(board.CanCapture(CheckerColor::White)) << "a capture would land off the board";
    EXPECT_EQ(board.CapturersToward(0, CheckerColor::White) | board.CapturersToward(1, CheckerColor::White),
              0u);
    EXPECT_EQ(board.SteppersToward(0, CheckerColor::White), uint32_t{1} << 24);
}

}  // namespace
}  // namespace Checkers
