#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Mindloft::MiniGames {

// One level of a game's progression; games derive their own level records from it.
struct LevelConfig {
    virtual ~LevelConfig() = default;
};

// The progression settings of a mini-game. Games with levels override Levels.
class GameConfig {
public:
    virtual ~GameConfig() = default;

    float _gameTimeDurationSeconds = 0.0f;
    int32_t _pointsToLevelUp = 0;
    int32_t _mistakesToLevelDown = 0;

    float GameTimeDuration() const { return _gameTimeDurationSeconds; }
    int32_t PointsToLevelUp() const { return _pointsToLevelUp; }
    int32_t MistakesToLevelDown() const { return _mistakesToLevelDown; }
    // Empty for the base configuration.
    virtual const std::vector<std::shared_ptr<LevelConfig>>& Levels() const {
        static const std::vector<std::shared_ptr<LevelConfig>> none;
        return none;
    }
};

}  // namespace Mindloft::MiniGames
