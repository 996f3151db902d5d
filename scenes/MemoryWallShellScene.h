#pragma once

#include "training/minigames/memorywall/GameConfig.h"

namespace tessel::scenes {

inline constexpr const char* kMemoryWallShellSceneName = "MemoryWallShell";
inline constexpr int kMemoryWallShellSceneIndex = 79;
inline constexpr const char* kMemoryWallTileTemplate = "Prefabs/MemoryWall/Tile";
inline constexpr const char* kMemoryWallPointerTemplate = "Prefabs/MemoryWall/Pointer";

// The stand-alone Memory Wall: the player rig on the arena's stand, the wall of tiles around the
// player with its highlighter, materials and sounds, the game's rules and configuration, the start
// countdown, the tile-count label, the hand-held pointer, and the menu canvas (menu, slides,
// statistics with the sessions chart, pause) in front of the player. Opened by name (the runner's
// `scene` command); Close returns to the home environment.
void BuildMemoryWallShellScene();

// Registers the wall's tile and pointer templates once per process.
void RegisterMemoryWallTemplates();

// The wall's rules and timing as the scene plays them.
Mindloft::MiniGames::MemoryWall::GameConfig MemoryWallShellConfig();

}  // namespace tessel::scenes
