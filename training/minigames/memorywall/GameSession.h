#pragma once

#include <cstdint>
#include <vector>

namespace Mindloft::MiniGames::MemoryWall {

// One round of a game.
struct RoundSession {
    // The game's level when the round started.
    int32_t Level = 0;
    // Points earned in the round.
    float Score = 0.0f;
    bool Ended = false;
};

// One game of the Memory Wall: its score, its levels and its rounds in the order played.
class GameSession {
public:
    explicit GameSession(int32_t startLevel) : MaxLevelReached(startLevel), CurrentLevel(startLevel) {}

    float Score = 0.0f;
    int32_t MaxLevelReached = 0;
    // The level the current round is played at.
    int32_t CurrentLevel = 0;
    std::vector<RoundSession> Rounds;

    // The last round, or none before the first.
    RoundSession* CurrentRoundSession() { return Rounds.empty() ? nullptr : &Rounds.back(); }

    void RoundStarted() { Rounds.push_back({CurrentLevel, 0.0f, false}); }
    // Adds to the current round (when there is one) and to the game.
    void IncrementScore(float points);
    void UpdateLevel(int32_t level);
    void RoundEnded();
};

}  // namespace Mindloft::MiniGames::MemoryWall
