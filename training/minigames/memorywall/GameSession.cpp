/*
 * Adds points and level changes to the game's totals, and points and the end mark to its last
 * round.
 */
#include "training/minigames/memorywall/GameSession.h"

#include <algorithm>

namespace Mindloft::MiniGames::MemoryWall {

void GameSession::IncrementScore(float points) {
    // The completion bonus comes after RoundEnded and still goes to that round.
    if (RoundSession* round = CurrentRoundSession()) {
        round->Score += points;
    }
    Score += points;
}

void GameSession::UpdateLevel(int32_t level) {
    CurrentLevel = level;
    MaxLevelReached = std::max(MaxLevelReached, level);
}

void GameSession::RoundEnded() {
    if (RoundSession* round = CurrentRoundSession()) {
        round->Ended = true;
    }
}

}  // namespace Mindloft::MiniGames::MemoryWall
