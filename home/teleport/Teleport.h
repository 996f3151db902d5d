#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

class Bezier;

// The free arc teleport on the player rig. A double press of the active controller's index trigger
// switches it on or off; while on, the touchpad lengthens or shortens the arc, the landing sprite
// sits where the arc meets a collider, and button one moves the rig there.
class Teleport : public platform::Behaviour {
public:
    static constexpr float kExtendThreshold = 0.8f;
    // The rig lands this far above the arc's end point.
    static constexpr float kLandingHeight = 0.5f;

    platform::Ref<Bezier> bezier;
    platform::Ref<platform::Entity> teleportSprite;
    float doubleClickTimeLimit = 0.5f;

    bool TeleportEnabled() const { return teleportEnabled; }

protected:
    void Start() override;
    void Update() override;

private:
    void HandleDoubleClick();
    void ToggleTeleportMode();
    void SetSpriteShown(bool shown);
    void FollowArc();

    bool teleportEnabled = false;
    bool firstClick = false;
    float firstClickTime = 0.0f;
};

}  // namespace tessel
