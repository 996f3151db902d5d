#pragma once

namespace tessel::scenes {

inline constexpr const char* kChessTableSceneName = "ChessTable";
inline constexpr int kChessTableSceneIndex = 41;

// The chess table on its own, in front of seat 0 of a camera rig with the laser pointer: a game against
// the engine starts at once (the user plays White). Opened by name (the runner's `scene` command); the
// tiles are named by their squares, so `aim right e2` points at the figure standing on e2.
void BuildChessTableScene();

}  // namespace tessel::scenes
