#pragma once

namespace platform {
class Entity;
}

namespace tessel {

// The checkers table's object template: the game controller, the board controller with its 64 tiles,
// 24 pieces and two piles, the timing record, the board-game sounds, the start screen's colour toggles
// with their raycast blocker, and the screen camera rig. The template carries no relay: the room's
// relay layer, or a `Checkers::LocalTableRelay` for a game on this client only, is added beside it.
struct CheckersTableTemplate {
    static constexpr const char* kName = "CheckersTable";

    static void Register();
    // Builds one table (as the template registry does, with waking suspended by the caller).
    static platform::Entity* Build();
    // The start screen's canvas on a built table, or null.
    static platform::Entity* StartScreen(const platform::Entity& table);
};

}  // namespace tessel
