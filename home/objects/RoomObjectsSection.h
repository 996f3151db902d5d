#pragma once

namespace platform {
class Entity;
}

namespace tessel {

// The home room's objects that open content (over the catalogue bundled with the sample device: a
// category of VR videos, the firm's own video, an app and flat videos), an area label over them and
// the gaze ray that makes them react to being looked at.
void AddRoomObjectsSection(platform::Entity* parent = nullptr);

}  // namespace tessel
