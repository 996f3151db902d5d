#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "games/checkers/CheckersColors.h"

namespace Checkers {

// Up to eight target squares of one piece (dark-square numbers), in the order the rules list them.
class TargetList {
public:
    static constexpr size_t kCapacity = 8;

    void Add(int8_t dark) { m_Squares[m_Count++] = dark; }
    const int8_t* begin() const { return m_Squares.data(); }
    const int8_t* end() const { return m_Squares.data() + m_Count; }
    size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    int8_t operator[](size_t index) const { return m_Squares[index]; }

private:
    std::array<int8_t, kCapacity> m_Squares{};
    size_t m_Count = 0;
};

// The pieces on the 32 dark squares as bit sets, and the rules' questions about them: the small value
// that the game model, the bot's probing and perft all ask. It knows nothing of piece ids, views or
// turns; the caller says whose move it is.
//
// Dark squares are numbered 0 to 31 row by row, four to a row, in the order of their square ids
// (square id 1 is dark square 0, id 62 is dark square 31). Directions are walked in the order the rules
// walk a piece's neighbours: (-1, -1), (+1, -1), (-1, +1), (+1, +1); the first two lead toward row 0
// (White's forward), the last two toward row 7 (Black's forward).
class BoardState {
public:
    static constexpr int kDarkSquares = 32;
    static constexpr int kDirections = 4;
    // Marks a missing square in the step and jump tables.
    static constexpr int8_t kOffBoard = -1;

    // The dark-square number of a square id, or -1 for a light square or an id off the board.
    static int DarkIndexOf(int32_t squareId);
    static int32_t SquareIdOf(int dark);
    static int RowOf(int dark) { return dark / 4; }

    // The dark square one step away in a direction, or kOffBoard.
    static int8_t StepFrom(int dark, int direction);
    // The dark square two steps away in a direction (a capture's landing), or kOffBoard.
    static int8_t JumpFrom(int dark, int direction);
    // The dark square between two that are a jump apart.
    static int JumpedSquare(int from, int to);

    void Clear() { m_Pieces = {0, 0}, m_Kings = 0; }
    void Place(int dark, CheckerColor color, bool king);
    void Remove(int dark);
    // Moves whatever stands on `from` (with its crown) to the empty square `to`.
    void Move(int from, int to);
    void Crown(int dark) { m_Kings |= Bit(dark); }

    bool IsEmpty(int dark) const { return (Occupied() & Bit(dark)) == 0; }
    bool Holds(int dark, CheckerColor color) const { return (Pieces(color) & Bit(dark)) != 0; }
    bool IsKing(int dark) const { return (m_Kings & Bit(dark)) != 0; }
    uint32_t Pieces(CheckerColor color) const { return m_Pieces[Side(color)]; }
    uint32_t Occupied() const { return m_Pieces[0] | m_Pieces[1]; }
    // The colour of the piece on an occupied square.
    CheckerColor ColorAt(int dark) const {
        return Holds(dark, CheckerColor::White) ? CheckerColor::White : CheckerColor::Black;
    }

    // A man of this colour on this square would be crowned.
    static bool IsCrowningRow(int dark, CheckerColor color) {
        return RowOf(dark) == (color == CheckerColor::Black ? 7 : 0);
    }
    // Whether a piece of this colour moves in this direction without being a king.
    static bool IsForward(int direction, CheckerColor color) {
        return (direction >= 2) == (color == CheckerColor::Black);
    }

    // The empty squares the piece on `dark` can step to: its forward directions, all four for a king.
    TargetList Steps(int dark) const;
    // The landings of the piece's captures; a king's forward landings are listed twice, as the rules
    // list them (once as a king's capture, once as a forward capture).
    TargetList CaptureLandings(int dark) const;
    bool CanCapture(int dark) const { return CaptureDirections(dark) != 0; }
    // The directions the piece on `dark` can capture in, as a mask of four bits (bit i for direction
    // i): each stands for one distinct landing, `JumpFrom(dark, i)`, over `StepFrom(dark, i)`.
    unsigned CaptureDirections(int dark) const;
    bool CanCapture(CheckerColor side) const;
    bool HasStep(CheckerColor side) const;
    // How many plain steps the side has in all: the sum of `Steps` over its pieces.
    int StepCount(CheckerColor side) const;
    // The side's pieces that can step, or capture, in the direction (one bit per dark square).
    uint32_t SteppersToward(int direction, CheckerColor side) const;
    uint32_t CapturersToward(int direction, CheckerColor side) const;
    static int Opposite(int direction) { return kDirections - 1 - direction; }

    bool operator==(const BoardState&) const = default;

private:
    static uint32_t Bit(int dark) { return uint32_t{1} << dark; }
    static size_t Side(CheckerColor color) { return color == CheckerColor::White ? 0 : 1; }
    // The directions the piece on `dark` moves in without capturing, as a mask of four bits.
    unsigned MoveDirections(int dark) const;
    // The landing in `direction` when the piece on `dark` could capture there (a piece of the other
    // side next to it and an empty square beyond), else kOffBoard. Whether the piece may capture in
    // that direction is the caller's question.
    int8_t LandingIfJumpable(int dark, int direction) const;
    // Every square of the set moved one step in the direction; a square whose step leaves the board
    // drops out. The side-wide questions ask this once per direction instead of once per piece.
    static uint32_t Shifted(uint32_t squares, int direction);
    // The side's pieces that move in the direction: its kings, and its men when it is their forward.
    uint32_t MoversToward(int direction, CheckerColor side) const;
    // The empty squares the side's pieces step to, or land on when capturing, in the direction.
    uint32_t StepTargetsToward(int direction, CheckerColor side) const;
    uint32_t LandingsToward(int direction, CheckerColor side) const;

    std::array<uint32_t, 2> m_Pieces{0, 0};  // White, Black
    uint32_t m_Kings = 0;
};

// Calls `visit(dark)` for each set bit of the mask, lowest first.
template <typename Visit>
void ForEachSquare(uint32_t mask, Visit&& visit) {
    while (mask != 0) {
        visit(std::countr_zero(mask));
        mask &= mask - 1;
    }
}

}  // namespace Checkers
