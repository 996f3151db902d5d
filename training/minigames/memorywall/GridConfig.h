#pragma once

namespace Mindloft::MiniGames::MemoryWall {

// The wall's geometry and timing, set with the game's configuration. Times are seconds of game time.
struct GridConfig {
    // Radius of the sphere around the grid's origin on which tiles appear and to which they leave.
    float SpawnRadius = 0.0f;
    // Time budget of one populate; it sets the flight time of each arriving tile.
    float PopulateDuration = 0.0f;
    // Gap between neighbouring tiles, across and up.
    float TilesSpacing = 0.0f;
    // Radius used to count how many tile positions fit around a full circle.
    float DistanceFromPlayer = 0.0f;
    // Flight time of a leaving tile, and the final wait of a reset.
    float DestroyDuration = 0.0f;
    float DestroyDelay = 0.0f;
    float PopulateDelay = 0.0f;
};

}  // namespace Mindloft::MiniGames::MemoryWall
