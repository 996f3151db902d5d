#include "training/minigames/memorywall/GameConfig.h"

#include <algorithm>

namespace Mindloft::MiniGames::MemoryWall {

int32_t GameConfig::GetGrowth(int32_t level) const {
    if (level <= 0) {
        return 0;
    }
    // The wall grows at the last multiple of the step reached; before the first one, by the level.
    const int32_t step = std::max(SizeIncreaseFrequency, 1);
    const int32_t multiple = level >= step ? level - level % step : level;
    return multiple / 2;
}

glm::ivec2 GameConfig::GetGridSize(int32_t level) const {
    const int32_t growth = GetGrowth(level);
    return {GridInitialCols + growth, GridInitialRows + growth};
}

}  // namespace Mindloft::MiniGames::MemoryWall
