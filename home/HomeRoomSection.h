#pragma once

namespace platform {
class Entity;
}

namespace tessel {

// The home room's places: the position controller with every named position (its clickable volume,
// reflection probe and four seats), both experience places, the two pseudo-positions inside the VR
// video player and the photo sphere, and the two teleport markers. `playerRig` is the camera rig the
// controller moves to seats.
void AddHomeRoomSection(platform::Entity* playerRig, platform::Entity* parent = nullptr);

}  // namespace tessel
