#pragma once

namespace tessel::scenes {

inline constexpr const char* kCheckersTableSceneName = "CheckersTable";
inline constexpr int kCheckersTableSceneIndex = 42;

// The checkers table on its own, for a game on this client only: the table object with a local relay
// on a table top in front of the seat, the user on the White seat, the camera rig and the pointer.
// Opened by name (the runner's `scene` command); the start screen's colour toggles start a game.
void BuildCheckersTableScene();

}  // namespace tessel::scenes
