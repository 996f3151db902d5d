#pragma once

#include <cstdint>

namespace Checkers {

// A board coordinate: column X and row Y, 0 to 7 on the board. Every operator returns a new position.
class Position {
public:
    int32_t X = 0;
    int32_t Y = 0;

    Position() = default;
    Position(int32_t x, int32_t y) : X(x), Y(y) {}
    Position(const Position& other) = default;
    Position& operator=(const Position& other) = default;

    Position operator+(const Position& other) const { return {X + other.X, Y + other.Y}; }
    Position operator-(const Position& other) const { return {X - other.X, Y - other.Y}; }
    // Integer division truncates toward zero, as C++ does.
    Position operator/(int32_t divisor) const { return {X / divisor, Y / divisor}; }
    bool operator==(const Position& other) const { return X == other.X && Y == other.Y; }
    bool operator!=(const Position& other) const { return !(*this == other); }

    Position Abs() const { return {X < 0 ? -X : X, Y < 0 ? -Y : Y}; }
};

inline Position operator*(int32_t factor, const Position& position) {
    return {factor * position.X, factor * position.Y};
}

}  // namespace Checkers
