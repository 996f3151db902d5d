#pragma once

namespace platform {
class Entity;
}

namespace tessel {

class ActivePlayerUIPanel;
class FollowModeController;
class SecondaryQuickMenuBehaviour;
class TesselInvitationsController;

// The people of the shared room in the home scene, under `parent`: follow mode (its standard mask
// the layers the pointer hits without a leader) and the players panel with `playerButtons` buttons
// for the other players (the room holds three).
FollowModeController* AddFollowMode(platform::Entity* parent, int standardLayerMask);
ActivePlayerUIPanel* AddPlayersPanel(platform::Entity* parent, int playerButtons = 3);

// The quick menu's multiplayer panel, a canvas of its own beside the menu (a child of `quickMenu`, so
// it opens and closes with it): the players panel with the open button of the invitation list, and
// that list, whose rows `invitations` makes under the panel's list content.
SecondaryQuickMenuBehaviour* AddMultiplayerPanel(platform::Entity* quickMenu,
                                                 TesselInvitationsController* invitations);

// One friend of the invitation list, in the multiplayer panel's units (the template of its rows): the
// picture, name and presence, and the invite button.
inline constexpr float kInvitationRowWidth = 94;
inline constexpr float kInvitationRowHeight = 17;
platform::Entity* BuildInvitableUserEntry();

}  // namespace tessel
