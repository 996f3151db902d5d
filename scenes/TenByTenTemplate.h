#pragma once

namespace platform {
class Entity;
}

namespace tessel::scenes {

// The block puzzle as the brain-games hub offers it: its menu, the game (board, tray, scores) under
// the object "1010", and the closing panel with the final score.
inline constexpr const char* kTenByTenTemplate = "BrainGame_TenByTen";
inline constexpr const char* kTenByTenTitle = "TenByTen";

platform::Entity* BuildTenByTenGame();
// The game's brick and empty-cell templates.
void RegisterTenByTenTemplates();

}  // namespace tessel::scenes
