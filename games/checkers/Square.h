#pragma once

#include <cstddef>
#include <cstdint>

#include "games/checkers/CheckersColors.h"
#include "games/checkers/Position.h"

namespace Checkers {

class Checker;

// Up to four diagonal neighbour positions, in the order the rules walk them.
class NeighbourPositions {
public:
    void Add(int32_t x, int32_t y) { m_Positions[m_Count++] = Checkers::Position(x, y); }
    const Checkers::Position* begin() const { return m_Positions; }
    const Checkers::Position* end() const { return m_Positions + m_Count; }
    size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    const Checkers::Position& operator[](size_t index) const { return m_Positions[index]; }

private:
    Checkers::Position m_Positions[4];
    size_t m_Count = 0;
};

// One of the 64 squares. Pieces stand only on the dark (`Black`) squares.
class Square {
public:
    int32_t Id = 0;
    Checkers::Position Position;
    SquareColor Color = SquareColor::White;
    // The piece standing here; not owned (the game's piece map owns it) and never serialised.
    Checkers::Checker* Checker = nullptr;

    Square(int32_t id, Checkers::Position position, SquareColor color);

    void SetChecker(Checkers::Checker* checker) { Checker = checker; }
    bool HasChecker() const { return Checker != nullptr; }

    // Candidate positions around this square's piece, possibly off the board; none without a piece.
    // A king always gets all four directions.
    NeighbourPositions Neighbours(bool all) const;

    static int32_t IdOf(int32_t x, int32_t y) { return x + 8 * y; }
    static SquareColor ColorOf(int32_t x, int32_t y) {
        return (x + y) % 2 == 1 ? SquareColor::Black : SquareColor::White;
    }
};

}  // namespace Checkers
