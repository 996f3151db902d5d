#pragma once

namespace platform {
class Entity;
}

namespace varnesse::go {
class SS_GamePlayManager;
}

namespace tessel {
class UIManager;
}

namespace tessel::scenes {

// The second Speed Sort's own objects in its game template: the board with its four sample places
// and thirteen row places, the left and right buttons, the score, tick and cross; its menu's mode
// buttons set the game's mode, and the game starts with the menu's start.
void AddGameObjects(platform::Entity* root, platform::Entity* canvas, UIManager& menu,
                    varnesse::go::SS_GamePlayManager& manager);
// The fourteen kinds of object the rows are made of.
void RegisterSpeedSort2Kinds();

}  // namespace tessel::scenes
