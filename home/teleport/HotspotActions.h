#pragma once

#include "app/position/UserPosition.h"

namespace platform {
class Entity;
}

namespace tessel::Position {

class TesselPositionController;

// What every teleport hotspot does once its tutorial rules let it: hovering, leaving and teleporting.
namespace HotspotActions {

// The looping hover sound at the hotspot and the marker on the seat the user would get.
void ShowHover(platform::Entity* hotspot, TesselPositionController* controller, UserPosition position);
// Hides the markers and the arc and fades the hover sound out.
void HideHover(TesselPositionController* controller);
// Writes the click's usage events, closes the help canvas, moves the user and plays the next
// teleport click at the hotspot.
void TeleportTo(platform::Entity* hotspot, TesselPositionController* controller, UserPosition position);

}  // namespace HotspotActions
}  // namespace tessel::Position
