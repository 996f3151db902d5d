#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/minigames/memorywall/GameConfig.h"
#include "training/minigames/memorywall/GameSession.h"

namespace tessel {
class Waiter;
}

namespace Mindloft::MemoryWall {
class MemoryWallGameController;
}

namespace Mindloft::MiniGames::MemoryWall {

class Grid;
class GridHighlighter;
class ProgressionManager;
class Tile;
class TilesDisplay;

// The Memory Wall's rules. Each round the wall resets and builds at the player's height, some tiles
// light up for a while, and the player then picks as many tiles as were lit; a round without a wrong
// pick raises the level (one more tile, and every few levels a larger wall), any wrong pick lowers
// it. After MaxRounds rounds the game reports its score and the level play would go on at.
//
// It follows the Memory Wall controller's events and reports to it. A stop drops everything still
// pending of the stopped game: the lit phase, the pause after a result and the wall's flights.
class GameManager : public platform::Behaviour {
public:
    // Scene settings.
    platform::Ref<::Mindloft::MemoryWall::MemoryWallGameController> _controller;
    platform::Ref<Grid> _grid;
    platform::Ref<GridHighlighter> _gridHighlighter;
    platform::Ref<ProgressionManager> _progressionManager;
    platform::Ref<TilesDisplay> _tilesDisplay;
    // The configuration asset; the game plays on a private copy taken when the controller loads.
    GameConfig _gameConfig;

    const std::optional<GameSession>& Session() const { return m_Session; }
    const GameConfig& PlayedConfig() const { return m_Config; }
    bool IsPlaying() const { return _isPlaying; }
    int32_t CurrentRound() const { return _currentRound; }
    int32_t SelectedCount() const { return _selectedCount; }
    int32_t SuccessCount() const { return _successCount; }

    // The controller's events.
    void OnLoaded();
    void OnGameWillStart();
    void OnGameStart(int32_t startLevel);
    void OnGameStop();

protected:
    void Awake() override;

private:
    void StartRound();
    void WallReset();
    void WallPopulated();
    void HighlightStarted();
    void HighlightEnded();
    void TileSelected(Tile* tile);
    void EndRound();
    void AfterRoundResult();
    void EnableInteraction(bool enable) const;
    void UpdateScore() const;
    // Runs `next` after `seconds` of game time unless the game stops first.
    void WaitThen(float seconds, void (GameManager::*next)());

    GameConfig m_Config;
    std::optional<GameSession> m_Session;
    int32_t _selectedCount = 0;
    int32_t _successCount = 0;
    int32_t _currentRound = 0;
    bool _isPlaying = false;
    int32_t m_Targets = 0;
    // Every game and every stop starts a new generation; a callback of an earlier one does nothing.
    uint64_t m_Generation = 0;
    platform::Ref<tessel::Waiter> m_Waiter;
};

}  // namespace Mindloft::MiniGames::MemoryWall
