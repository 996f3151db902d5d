/*
 * Adds points, exactly as passed, to a running total, hands the new total to the game controller
 * if there is one, and then spawns a label where the points were made. The streak is kept apart
 * and does not scale the score here.
 */
#include "training/minigames/kit/ScoreManager.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/resources/Resources.h"
#include "training/minigames/GameController.h"
#include "training/minigames/hideandseek/PointsFeedback.h"

namespace tessel {

void ScoreManager::AddPoints(int32_t points, int32_t comboChain, glm::vec3 feedbackPosition) {
    currentScore += points;
    if (_gameController) {
        _gameController->UpdateScore(currentScore);
    }
    ShowPoints(points, comboChain, feedbackPosition);
}

void ScoreManager::ShowPoints(int32_t points, int32_t comboChain, glm::vec3 position) const {
    if (pointsFeedbackPrefab.empty()) {
        return;
    }
    platform::Entity* label = platform::Resources::InstantiateTemplate(pointsFeedbackPrefab);
    if (!label) {
        return;
    }
    label->SetPosition(position);
    if (PointsFeedback* feedback = label->GetComponentInChildren<PointsFeedback>()) {
        feedback->SetPointsText(points, comboChain);
    }
}

void ScoreManager::IncrementStreak() {
    SetStreak(currentStreak + 1);
    timeInCurrentStreak = 0.0f;
}

void ScoreManager::SetStreak(int32_t value) {
    // std::clamp needs its low bound not above its high one, hence the inner max. With a maximum
    // of 5, 6 becomes 5 and 0 becomes 1.
    currentStreak = std::clamp(value, 1, std::max(maxStreakValue, 1));
}

}  // namespace tessel
