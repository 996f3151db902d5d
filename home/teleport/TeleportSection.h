#pragma once

namespace platform {
class Entity;
}

namespace tessel {

namespace Position {
class TesselPositionController;
}

// Walking the room: a hotspot on every place's clickable floor, the pulsing point of both markers,
// the arc the position controller shows, the free arc teleport on the rig with its landing sprite,
// and the controls tutorial's highlight (hidden until a tutorial step shows it).
void AddTeleportSection(platform::Entity* playerRig, Position::TesselPositionController* controller);

}  // namespace tessel
