#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Mindloft::MiniGames {
class GameController;
}

namespace tessel {

// The score of a game run and its streak of successes in a row; every score change goes to the
// game-scene controller's stand panels.
class ScoreManager : public platform::Behaviour {
public:
    enum class ScoreMultiplier : int32_t { x1 = 0, x2 = 1, x3 = 2 };

    // Points of one find; the game sets it per level.
    int32_t basePoints = 0;
    // How long a streak above 1 survives without a new success (the game applies it).
    float streakTime = 5.0f;
    int32_t maxStreakValue = 5;
    platform::Ref<Mindloft::MiniGames::GameController> _gameController;
    // A points label template, shown where a score is made; none shows nothing.
    std::string pointsFeedbackPrefab;

    int32_t currentScore = 0;
    int32_t currentStreak = 0;
    float timeInCurrentStreak = 0.0f;

    // The streak and the position do not change the result; they go to the points label.
    void AddPoints(int32_t points, int32_t comboChain, glm::vec3 feedbackPosition);
    void IncrementStreak();
    void SetStreak(int32_t value);

private:
    void ShowPoints(int32_t points, int32_t comboChain, glm::vec3 position) const;
};

}  // namespace tessel
