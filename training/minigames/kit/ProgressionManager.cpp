/*
 * Turns points and mistakes into a level between 0 and the configuration's last. SetGameConfig has
 * to come first: it sets the level to -1, and SetLevel climbs from there one step at a time.
 * Points can then raise the level, and a full count of mistakes can lower it, through the two
 * virtual methods.
 */
#include "training/minigames/kit/ProgressionManager.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "platform/ui/Text.h"

namespace Mindloft::MiniGames {

void ProgressionManager::SetGameConfig(std::shared_ptr<const GameConfig> gameConfig) {
    m_CurrentLevel = -1;
    m_CurrentPoints = 0;
    _gameConfig = std::move(gameConfig);
    _scoreThreshold = _gameConfig ? static_cast<float>(_gameConfig->PointsToLevelUp()) : 0.0f;
}

void ProgressionManager::SetLevel(int32_t level) {
    for (int32_t i = 0; i <= level; ++i) {
        IncrementLevel();
    }
}

void ProgressionManager::IncrementLevel() {
    // At the top level, or without a configuration, nothing changes, so SetLevel may ask for more
    // levels than there are.
    if (!_gameConfig || static_cast<int32_t>(_gameConfig->Levels().size()) == m_CurrentLevel + 1) {
        return;
    }
    ++m_CurrentLevel;
    platform::Log::Info("CURRENT LEVEL: " + std::to_string(m_CurrentLevel) +
                        " // CURRENT POINTS: " + std::to_string(m_CurrentPoints));
    _currentPlayerMistakes = 0;
    UpdateDebugText();
}

void ProgressionManager::DecrementLevel() {
    // Cleared before the early return, so the count starts over even at level 0.
    _currentPlayerMistakes = 0;
    if (m_CurrentLevel == 0 || !_gameConfig) {
        return;
    }
    --m_CurrentLevel;
    m_CurrentPoints = std::max(m_CurrentPoints - _gameConfig->PointsToLevelUp(), 0);
}

void ProgressionManager::UpdatePoints(int32_t pointDelta) {
    m_CurrentPoints = std::max(m_CurrentPoints + pointDelta, 0);
    // Tested once per call: with 100 points per level, a jump to 250 at level 0 gives level 1, and
    // level 2 needs another call.
    if (_scoreThreshold * static_cast<float>(m_CurrentLevel + 1) <= static_cast<float>(m_CurrentPoints)) {
        IncrementLevel();
    }
    UpdateDebugText();
}

void ProgressionManager::CountMistake() {
    const int32_t mistakesToLevelDown = _gameConfig ? _gameConfig->MistakesToLevelDown() : 0;
    // Without a configuration the limit is 0, so the count stays at 0.
    _currentPlayerMistakes = std::clamp(_currentPlayerMistakes + 1, 0, mistakesToLevelDown);
    if (_currentPlayerMistakes == mistakesToLevelDown) {
        DecrementLevel();
    }
    UpdateDebugText();
}

void ProgressionManager::UpdateDebugText() {
    if (!debugText) {
        return;
    }
    debugText->SetText("Level: " + std::to_string(m_CurrentLevel + 1) +
                       "\nScore: " + std::to_string(m_CurrentPoints) +
                       "\nMistakes: " + std::to_string(_currentPlayerMistakes));
}

}  // namespace Mindloft::MiniGames
