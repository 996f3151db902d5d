#pragma once

namespace tessel::scenes {

inline constexpr const char* kChessRoomSceneName = "ChessRoom";
inline constexpr int kChessRoomSceneIndex = 44;

// The shared room's chess table run on its own: the device joins the relay room "Chess" (or stays in
// the room it is in), the master client makes the networked table for everyone, and each person plays
// or watches from the seat they take (the runner's `chess seat N`). The tiles are named by their
// squares, so `aim right e2` points at the figure standing on e2.
void BuildChessRoomScene();

}  // namespace tessel::scenes
