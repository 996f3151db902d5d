#pragma once

namespace platform {
class Entity;
}

namespace tessel {

// The pitch of a turn before and after it was held within the upright range.
struct ClampedPitch {
    float unclamped;
    float clamped;
};

// Turns an object by `pitch` degrees about its own right axis and `yaw` degrees about the world's up
// axis, then holds its pitch within -85 to 85 degrees and levels its roll, as a camera a developer
// drags with the mouse.
ClampedPitch TurnWithClampedPitch(platform::Entity& object, float pitch, float yaw);

}  // namespace tessel
