/*
 * Holds the shapes of the figures and turns a shape's text grid into brick cells.
 */
#include "games/casual/tenbyten/Figures1010.h"

namespace tessel {

// Saved games store a figure by its index here, so reordering the entries would change the trays
// already saved.
const std::array<Figure1010, 11> Figures1010::Figures = {{
    {1, 1, {"1", ""}},
    {1, 2, {"11", ""}},
    {1, 3, {"111", ""}},
    {1, 4, {"1111", ""}},
    {2, 2, {"10", "11"}},
    {2, 2, {"11", "11"}},
    {2, 3, {"100", "111"}},
    {2, 3, {"001", "111"}},
    {2, 3, {"011", "110"}},
    {2, 3, {"110", "011"}},
    {2, 3, {"010", "111"}},
}};

std::vector<glm::ivec2> Figure1010::Bricks() const {
    std::vector<glm::ivec2> bricks;
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            // Flips the rows: {"10", "11"} gives (0, 0), (1, 0), then (0, 1).
            if (HasBrick(rows - 1 - row, column)) {
                bricks.emplace_back(column, row);
            }
        }
    }
    return bricks;
}

}  // namespace tessel
