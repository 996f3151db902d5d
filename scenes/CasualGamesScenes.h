#pragma once

namespace platform {
class Entity;
}

namespace tessel {
class PlaySfx;
}

namespace tessel::scenes {

inline constexpr int kCasualMenuSceneIndex = 60;
inline constexpr int kCasualBricksSceneIndex = 61;
inline constexpr int kTowerMenuSceneIndex = 62;
inline constexpr int kTowerGameSceneIndex = 63;

// The experience root the host creates when the casual games start, by its template name; the
// experience table offers it under this name too.
inline constexpr const char* kCasualGamesTemplate = "CasualGames";
// One tile of the theme panel.
inline constexpr const char* kThemePreviewTemplate = "CasualThemePreview";

// "Pointers", the casual games' menu at a seat of its own: the bricks and the tower, the coins, the
// sound switch, the theme panel and the way back home.
void BuildCasualMenuScene();
// "game", the number-merge bricks: the board in the current theme, the scores, starting again and
// the way back to the menu. The game itself plays on this board.
void BuildCasualBricksScene();
// "Tottermo" and "TottermoGame", the tower game's menu and play scene, with the way back (built in
// TowerScenes.cpp).
void BuildTowerMenuScene();
void BuildTowerGameScene();

// The four scenes, the experience root, the theme tile and the coin effect.
void RegisterCasualGamesScenes();
// A sound effect of the casual games: a clip of that name and length on its own source, played
// only when the game asks.
PlaySfx* BuildCasualSound(const char* name, platform::Entity* parent, float seconds);
// The experience root as the home scene offers it (inactive: only its data is read).
platform::Entity* BuildOfferedCasualGames();

}  // namespace tessel::scenes
