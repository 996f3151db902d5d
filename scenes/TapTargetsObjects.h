#pragma once

namespace platform {
class Entity;
}

namespace tessel {
class UIManager;
class WAM_GamePlayManager;
}  // namespace tessel

namespace tessel::scenes {

// Tap Targets' own objects in its game template: the samples' column, the two grids of cells over
// their tiles, the score, tick and cross.
void AddGameObjects(platform::Entity* root, platform::Entity* canvas, UIManager& menu,
                    WAM_GamePlayManager& manager);
// The nine faces' tiles and samples: a colour and a figure each, with a back shown while face down.
void RegisterTapTargetsFaces();

}  // namespace tessel::scenes
