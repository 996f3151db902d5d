#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "training/minigames/memorywall/GridConfig.h"

namespace Mindloft::MiniGames::MemoryWall {

// Carries no data; kept beside the game's configuration for the levels it may one day describe.
class LevelConfig {};

// The Memory Wall's tuning, made with the scene. The values have no defaults of their own: the scene
// chooses them, keeping the tiles to remember at or below the wall's slots at every level.
struct GameConfig {
    int32_t MaxRounds = 0;
    // Seconds the targets stay lit at the start of a round.
    float HighlightDuration = 0.0f;
    // Seconds between a round's result and the next round or the end of the game.
    float TimeAfterLevelEnd = 0.0f;
    int32_t PointsForTile = 0;
    int32_t PointsForCompletion = 0;
    int32_t GridInitialCols = 0;
    int32_t GridInitialRows = 0;
    int32_t GridInitialTiles = 0;
    // Level step of the wall's growth, at least 1.
    int32_t SizeIncreaseFrequency = 1;
    // Levels run from 0 to MaxLevel - 1.
    int32_t MaxLevel = 0;
    MemoryWall::GridConfig GridConfig;

    int32_t GetTilesToHighlight(int32_t level) const { return level + GridInitialTiles; }
    // The bonus of a round without a wrong pick that lands on `level`.
    int32_t GetCompletionPoints(int32_t level) const {
        return PointsForCompletion * (level + GridInitialTiles);
    }
    // Columns and rows of the wall at `level`.
    glm::ivec2 GetGridSize(int32_t level) const;
    // How much the wall has grown in both directions at `level`.
    int32_t GetGrowth(int32_t level) const;
};

}  // namespace Mindloft::MiniGames::MemoryWall
