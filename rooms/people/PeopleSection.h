#pragma once

namespace platform {
class Entity;
}

namespace tessel {

class ActivePlayerUIPanel;
class FollowModeController;

// The people of the shared room in the home scene, under `parent`: follow mode (its standard mask
// the layers the pointer hits without a leader) and the players panel with `playerButtons` buttons
// for the other players (the room holds three).
FollowModeController* AddFollowMode(platform::Entity* parent, int standardLayerMask);
ActivePlayerUIPanel* AddPlayersPanel(platform::Entity* parent, int playerButtons = 3);

}  // namespace tessel
