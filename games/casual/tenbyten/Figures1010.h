#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace tessel {

// One figure of the block puzzle: a small grid whose rows are listed top row first, '1' marking a
// brick.
struct Figure1010 {
    int32_t rows = 0;
    int32_t columns = 0;
    std::array<std::string_view, 2> cells{};

    bool HasBrick(int32_t rowFromTop, int32_t column) const {
        return cells[static_cast<size_t>(rowFromTop)][static_cast<size_t>(column)] == '1';
    }
    // The bricks' (column, row) with row 0 at the bottom, in the order a slot creates them.
    std::vector<glm::ivec2> Bricks() const;
};

// The table of the figures the tray deals, and the turns they are dealt with.
struct Figures1010 {
    static constexpr int32_t kTurns = 4;
    static constexpr float kQuarterTurnDegrees = 90.0f;

    static const std::array<Figure1010, 11> Figures;
    static int32_t Count() { return static_cast<int32_t>(Figures.size()); }
    static bool IsFigure(int32_t index) { return index >= 0 && index < Count(); }
};

}  // namespace tessel
