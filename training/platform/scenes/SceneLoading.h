#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// The loading panel of the training scenes. While shown it keeps itself at the player's height, which
// it learns from the player rig's recentre notification; without a player rig it stays where it is.
class SceneLoading : public platform::Behaviour {
public:
    void Enable(bool enable);
    // Keeps the horizontal position and moves the panel to `height`.
    void MoveToHeight(float height);
};

}  // namespace tessel
