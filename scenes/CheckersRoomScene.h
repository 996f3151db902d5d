#pragma once

namespace tessel::scenes {

inline constexpr const char* kCheckersRoomSceneName = "CheckersRoom";
inline constexpr int kCheckersRoomSceneIndex = 45;

// The shared room's checkers table run on its own: the device joins the relay room "Checkers" (or
// stays in the room it is in), the master client makes the networked table for everyone, and each
// person plays or watches from the seat they take (the runner's `checkers seat N`). Pieces are named
// "Checker<id>" and squares "Square<id>", so `aim right Checker40` points at piece 40.
void BuildCheckersRoomScene();

}  // namespace tessel::scenes
