#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "games/casual/progress/GameState.h"

namespace tessel {

// The block puzzle's saved state: the board and scores of GameState and, per tray slot, the figure
// waiting there (its index in the figure table, -1 for an empty slot) and its rotation in degrees.
class GameState1010 : public GameState {
public:
    std::vector<int32_t> GetFigures() const { return figures; }
    void SetFigures(const std::vector<int32_t>& values) { figures = values; }
    std::vector<float> GetFigureRotations() const { return figureRotations; }
    void SetFigureRotations(const std::vector<float>& values) { figureRotations = values; }

    // GameState's members, then "figures" and "figureRotations".
    platform::json::OrderedJson ToJson() const override;
    static std::shared_ptr<GameState1010> Parse(std::string_view text);

private:
    std::vector<int32_t> figures;
    std::vector<float> figureRotations;
};

}  // namespace tessel
