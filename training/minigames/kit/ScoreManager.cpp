#include "training/minigames/kit/ScoreManager.h"

#include <algorithm>

#include "training/minigames/GameController.h"

namespace tessel {

void ScoreManager::AddPoints(int32_t points, int32_t, glm::vec3) {
    currentScore += points;
    if (_gameController) {
        _gameController->UpdateScore(currentScore);
    }
}

void ScoreManager::IncrementStreak() {
    SetStreak(currentStreak + 1);
    timeInCurrentStreak = 0.0f;
}

void ScoreManager::SetStreak(int32_t value) {
    currentStreak = std::clamp(value, 1, std::max(maxStreakValue, 1));
}

}  // namespace tessel
