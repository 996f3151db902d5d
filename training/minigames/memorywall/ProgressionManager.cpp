/*
 * Turns the current level into round settings. The level changes first and UpdateToCurrentLevel
 * then reads the config, so SetGameConfig has to come before any of these calls.
 */
#include "training/minigames/memorywall/ProgressionManager.h"

namespace Mindloft::MiniGames::MemoryWall {

void ProgressionManager::UpdateToCurrentLevel() {
    TilesToHighlight = m_Config.GetTilesToHighlight(CurrentLevel);
    // x holds the columns and y the rows.
    const glm::ivec2 size = m_Config.GetGridSize(CurrentLevel);
    GridCols = size.x;
    GridRows = size.y;
    HighlightDuration = m_Config.HighlightDuration;
}

void ProgressionManager::LevelUp() {
    // With a MaxLevel of 10, level 8 rises to 9 and level 9 stays.
    if (CurrentLevel + 1 != m_Config.MaxLevel) {
        ++CurrentLevel;
    }
    UpdateToCurrentLevel();
}

void ProgressionManager::LevelDown() {
    if (CurrentLevel != 0) {
        --CurrentLevel;
    }
    UpdateToCurrentLevel();
}

void ProgressionManager::UpdateLevel(bool success) {
    if (success) {
        LevelUp();
    } else {
        LevelDown();
    }
}

void ProgressionManager::SetLevel(int32_t level) {
    for (int32_t i = 0; i <= level; ++i) {
        ++CurrentLevel;
        UpdateToCurrentLevel();
    }
}

}  // namespace Mindloft::MiniGames::MemoryWall
