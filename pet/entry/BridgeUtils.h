#pragma once

namespace platform {
class Entity;
}

namespace tessel {

// Where the pet experience meets the home app.
struct BridgeUtils {
    // The player as the experience sees it: the camera rig's object (null without a rig).
    static platform::Entity* GetTesselPlayer();
};

}  // namespace tessel
