#pragma once

namespace tessel::scenes {

inline constexpr const char* kBrainGamesSceneName = "BrainGames";
inline constexpr int kBrainGamesSceneIndex = 50;

// The brain-games hub around a seat: the category canvas (one round button per cognitive category),
// the game-selection canvas (one list of game tiles per category), the brain environment and its sky,
// the game environments, the dissolve sphere, the hub's music, the account and score holder and the
// sound holders. Opened by the experience host or by name (the runner's `scene` command).
void BuildBrainGamesScene();

}  // namespace tessel::scenes
