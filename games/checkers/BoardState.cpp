/*
 * Answers movement questions about a position held as three 32-bit sets: White's pieces, Black's
 * pieces and the kings of both. Questions about one piece read step and jump tables built at
 * compile time; side-wide questions shift whole sets along a direction, by amounts derived from
 * the same step table. The two ways must agree, so a change to how pieces move or capture has to
 * be made in both. Dark-square arguments must lie in 0 to 31, as they index the tables and set
 * bits unchecked.
 */
#include "games/checkers/BoardState.h"

namespace Checkers {

namespace {

constexpr int kDx[BoardState::kDirections] = {-1, 1, -1, 1};
constexpr int kDy[BoardState::kDirections] = {-1, -1, 1, 1};

// Dark squares have odd x on even rows and even x on odd rows, hence the 1 added on even rows.
// Dark 5 is the second of row 1: 2 * 1 + 0 + 8 = 10, the cell (2, 1).
constexpr int32_t IdOfDark(int dark) {
    const int row = dark / 4;
    return 2 * (dark % 4) + (row % 2 == 0 ? 1 : 0) + 8 * row;
}

// Inverse of `IdOfDark`: halving x drops the row's offset, so (2, 1) gives 4 + 1 = 5. Testing x
// and y separately keeps a step over the right edge from running into the next row.
constexpr int DarkOfCell(int x, int y) {
    if (x < 0 || x > 7 || y < 0 || y > 7 || (x + y) % 2 == 0) {
        return -1;
    }
    return 4 * y + x / 2;
}

using Table = std::array<std::array<int8_t, BoardState::kDirections>, BoardState::kDarkSquares>;

constexpr Table MakeTable(int distance) {
    Table table{};
    for (int dark = 0; dark < BoardState::kDarkSquares; ++dark) {
        const int32_t id = IdOfDark(dark);
        for (int direction = 0; direction < BoardState::kDirections; ++direction) {
            table[dark][direction] = static_cast<int8_t>(
                DarkOfCell(id % 8 + distance * kDx[direction], id / 8 + distance * kDy[direction]));
        }
    }
    return table;
}

constexpr Table kSteps = MakeTable(1);
constexpr Table kJumps = MakeTable(2);

// A step in one direction changes the dark-square number by one of two amounts, depending on the
// side of its row a square sits on; `from[i]` holds the squares whose step changes it by `amount[i]`.
struct DirectionShift {
    std::array<int, 2> amount{};
    std::array<uint32_t, 2> from{};
};

// Toward (+1, +1), dark 0 goes to 5 and dark 4 to 8, so the amounts are 5 and 4. Zero can mark an
// unused slot because a step changes the row and so always changes the number.
constexpr std::array<DirectionShift, BoardState::kDirections> MakeShifts() {
    std::array<DirectionShift, BoardState::kDirections> shifts{};
    for (int direction = 0; direction < BoardState::kDirections; ++direction) {
        DirectionShift& shift = shifts[direction];
        for (int dark = 0; dark < BoardState::kDarkSquares; ++dark) {
            const int next = kSteps[dark][direction];
            if (next == BoardState::kOffBoard) {
                continue;
            }
            const int amount = next - dark;
            // A third amount would not be a board of alternating rows; it stops the build.
            const size_t slot = shift.amount[0] == 0 || shift.amount[0] == amount ? 0 : 1;
            if (shift.amount[slot] != 0 && shift.amount[slot] != amount) {
                throw "a step changes the square number by more than two amounts";
            }
            shift.amount[slot] = amount;
            shift.from[slot] |= uint32_t{1} << dark;
        }
    }
    return shifts;
}

constexpr std::array<DirectionShift, BoardState::kDirections> kShifts = MakeShifts();

}  // namespace

int BoardState::DarkIndexOf(int32_t squareId) {
    if (squareId < 0 || squareId > 63) {
        return -1;
    }
    return DarkOfCell(squareId % 8, squareId / 8);
}

int32_t BoardState::SquareIdOf(int dark) {
    return IdOfDark(dark);
}

int8_t BoardState::StepFrom(int dark, int direction) {
    return kSteps[dark][direction];
}

int8_t BoardState::JumpFrom(int dark, int direction) {
    return kJumps[dark][direction];
}

// From 0 to 9 the jumped square is 5. `to` must be a real square, since -1 would match a jump that
// leaves the board.
int BoardState::JumpedSquare(int from, int to) {
    for (int direction = 0; direction < kDirections; ++direction) {
        if (kJumps[from][direction] == to) {
            return kSteps[from][direction];
        }
    }
    return kOffBoard;
}

void BoardState::Place(int dark, CheckerColor color, bool king) {
    // Clearing first keeps the square from holding both colours or an earlier king's crown.
    Remove(dark);
    m_Pieces[Side(color)] |= Bit(dark);
    if (king) {
        m_Kings |= Bit(dark);
    }
}

void BoardState::Remove(int dark) {
    const uint32_t keep = ~Bit(dark);
    m_Pieces[0] &= keep;
    m_Pieces[1] &= keep;
    m_Kings &= keep;
}

void BoardState::Move(int from, int to) {
    // Flipping both bits moves the piece only if `to` is clear; with a piece of the same colour
    // there, both would vanish.
    const uint32_t both = Bit(from) | Bit(to);
    for (uint32_t& side : m_Pieces) {
        if (side & Bit(from)) {
            side ^= both;
        }
    }
    if (m_Kings & Bit(from)) {
        m_Kings ^= both;
    }
}

// An empty square would count as a black man, so `dark` must be occupied.
unsigned BoardState::MoveDirections(int dark) const {
    if (IsKing(dark)) {
        return 0b1111;
    }
    return Holds(dark, CheckerColor::White) ? 0b0011 : 0b1100;
}

int8_t BoardState::LandingIfJumpable(int dark, int direction) const {
    const int8_t over = kSteps[dark][direction];
    const int8_t landing = kJumps[dark][direction];
    // Tested before `over` is used, because `Bit` cannot take -1. If the landing is on the board,
    // the square jumped over is too.
    if (landing == kOffBoard) {
        return kOffBoard;
    }
    const uint32_t enemies = Holds(dark, CheckerColor::White) ? m_Pieces[1] : m_Pieces[0];
    if ((enemies & Bit(over)) == 0 || !IsEmpty(landing)) {
        return kOffBoard;
    }
    return landing;
}

TargetList BoardState::Steps(int dark) const {
    TargetList steps;
    const unsigned directions = MoveDirections(dark);
    for (int direction = 0; direction < kDirections; ++direction) {
        const int8_t next = kSteps[dark][direction];
        if ((directions >> direction & 1u) != 0 && next != kOffBoard && IsEmpty(next)) {
            steps.Add(next);
        }
    }
    return steps;
}

TargetList BoardState::CaptureLandings(int dark) const {
    TargetList landings;
    const bool king = IsKing(dark);
    const CheckerColor color = ColorAt(dark);
    for (int direction = 0; direction < kDirections; ++direction) {
        const int8_t landing = LandingIfJumpable(dark, direction);
        if (landing == kOffBoard) {
            continue;
        }
        // A king passes both tests in its forward directions, so that landing is added twice in a
        // row. This gives at most six entries, within the list's capacity.
        if (king) {
            landings.Add(landing);
        }
        if (IsForward(direction, color)) {
            landings.Add(landing);
        }
    }
    return landings;
}

// Masks with the same directions as plain steps, so a man captures forward only.
unsigned BoardState::CaptureDirections(int dark) const {
    const unsigned directions = MoveDirections(dark);
    unsigned captures = 0;
    for (int direction = 0; direction < kDirections; ++direction) {
        if ((directions >> direction & 1u) != 0 && LandingIfJumpable(dark, direction) != kOffBoard) {
            captures |= 1u << direction;
        }
    }
    return captures;
}

uint32_t BoardState::Shifted(uint32_t squares, int direction) {
    uint32_t moved = 0;
    const DirectionShift& shift = kShifts[direction];
    for (size_t i = 0; i < shift.from.size(); ++i) {
        // `from` omits the squares whose step leaves the board, so no bit wraps into a wrong
        // square.
        const uint32_t part = squares & shift.from[i];
        const int amount = shift.amount[i];
        moved |= amount >= 0 ? part << amount : part >> -amount;
    }
    return moved;
}

uint32_t BoardState::MoversToward(int direction, CheckerColor side) const {
    const uint32_t own = Pieces(side);
    return IsForward(direction, side) ? own : own & m_Kings;
}

uint32_t BoardState::StepTargetsToward(int direction, CheckerColor side) const {
    return Shifted(MoversToward(direction, side), direction) & ~Occupied();
}

// Each shift is followed by a filter: first enemy pieces, then empty squares. For a white man on 9
// and a black piece on 5 in direction 0, 9 - 4 = 5 and 5 - 5 = 0, so bit 0 is set if that square
// is empty.
uint32_t BoardState::LandingsToward(int direction, CheckerColor side) const {
    const uint32_t over =
        Shifted(MoversToward(direction, side), direction) & Pieces(tessel::OtherColor(side));
    return Shifted(over, direction) & ~Occupied();
}

// In one direction a target has exactly one source, so shifting the targets back yields the pieces
// that can step.
uint32_t BoardState::SteppersToward(int direction, CheckerColor side) const {
    return Shifted(StepTargetsToward(direction, side), Opposite(direction));
}

uint32_t BoardState::CapturersToward(int direction, CheckerColor side) const {
    const int back = Opposite(direction);
    return Shifted(Shifted(LandingsToward(direction, side), back), back);
}

bool BoardState::CanCapture(CheckerColor side) const {
    for (int direction = 0; direction < kDirections; ++direction) {
        if (LandingsToward(direction, side) != 0) {
            return true;
        }
    }
    return false;
}

bool BoardState::HasStep(CheckerColor side) const {
    return StepCount(side) != 0;
}

// A square reached from two directions counts twice, as two different pieces can step there.
int BoardState::StepCount(CheckerColor side) const {
    int steps = 0;
    for (int direction = 0; direction < kDirections; ++direction) {
        steps += std::popcount(StepTargetsToward(direction, side));
    }
    return steps;
}

}  // namespace Checkers
