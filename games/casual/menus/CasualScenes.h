#pragma once

namespace tessel {

// The scenes the casual games switch between, by name. Each replaces the active scene, so only the
// casual games' own scenes load them, never the home scene.
struct CasualScenes {
    // The menu of the casual games.
    static constexpr const char* kMenu = "Pointers";
    // The number-merge bricks.
    static constexpr const char* kBricks = "game";
    // The tower game's menu and its play scene.
    static constexpr const char* kTowerMenu = "Tottermo";
    static constexpr const char* kTowerGame = "TottermoGame";

    static void Load(const char* scene);
};

}  // namespace tessel
