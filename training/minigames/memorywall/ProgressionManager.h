#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "training/minigames/memorywall/GameConfig.h"

namespace Mindloft::MiniGames::MemoryWall {

// The Memory Wall's level and what the level asks for: the tiles to remember, how long they stay
// lit and the wall's size. -1 while no game runs.
class ProgressionManager : public platform::Behaviour {
public:
    int32_t CurrentLevel = -1;
    int32_t TilesToHighlight = 0;
    float HighlightDuration = 0.0f;
    int32_t GridRows = 0;
    int32_t GridCols = 0;

    void SetGameConfig(const GameConfig& config) { m_Config = config; }
    const GameConfig& Config() const { return m_Config; }

    void UpdateToCurrentLevel();
    // Up unless that reaches MaxLevel.
    void LevelUp();
    // Down unless at 0.
    void LevelDown();
    void UpdateLevel(bool success);
    // Raises the level `level` + 1 times from where it is, uncapped: from -1 it lands on `level`.
    void SetLevel(int32_t level);
    void Reset() { CurrentLevel = -1; }

    int32_t MaxRounds() const { return m_Config.MaxRounds; }
    int32_t PointsForTile() const { return m_Config.PointsForTile; }
    // The completion bonus of the current level.
    int32_t PointsForCompletion() const { return m_Config.GetCompletionPoints(CurrentLevel); }

private:
    GameConfig m_Config;
};

}  // namespace Mindloft::MiniGames::MemoryWall
