#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/minigames/GameConfig.h"

namespace platform::ui {
class Text;
}

namespace Mindloft::MiniGames {

// A game's difficulty level: up one level each time the accumulated points reach the next threshold
// (points per level × levels passed), down one after a run of mistakes, within the configuration's
// levels. Games with other rules derive from it.
class ProgressionManager : public platform::Behaviour {
public:
    // Shows level, score and mistakes on three lines; a manager without one shows nothing.
    platform::Ref<platform::ui::Text> debugText;

    void SetGameConfig(std::shared_ptr<const GameConfig> gameConfig);
    // From no level up to `level` (or the top level, whichever is lower).
    void SetLevel(int32_t level);
    // Forgets the configuration; level and points stay.
    void Reset() { _gameConfig.reset(); }
    void UpdatePoints(int32_t pointDelta);
    void CountMistake();

    int32_t CurrentLevel() const { return m_CurrentLevel; }
    int32_t CurrentPoints() const { return m_CurrentPoints; }
    int32_t CurrentPlayerMistakes() const { return _currentPlayerMistakes; }

protected:
    virtual void IncrementLevel();
    virtual void DecrementLevel();
    void UpdateDebugText();
    void SetCurrentLevel(int32_t level) { m_CurrentLevel = level; }
    void SetCurrentPoints(int32_t points) { m_CurrentPoints = points; }

    std::shared_ptr<const GameConfig> _gameConfig;
    float _scoreThreshold = 0.0f;
    int32_t _currentPlayerMistakes = 0;

private:
    int32_t m_CurrentLevel = -1;
    int32_t m_CurrentPoints = 0;
};

}  // namespace Mindloft::MiniGames
