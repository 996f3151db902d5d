/*
 * Turns its entity towards the player each frame by heading alone, so it stays upright whatever
 * the height difference.
 */
#include "pet/ui/LookAtPlayer.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "pet/entry/BridgeUtils.h"
#include "platform/core/Entity.h"

namespace tessel {

void LookAtPlayer::Update() {
    const platform::Entity* player = BridgeUtils::GetTesselPlayer();
    if (!player) {
        return;
    }
    const glm::vec3 toPlayer = player->Position() - entity()->Position();
    // Directly above or below there is no heading; returning keeps the last rotation instead of
    // snapping to zero.
    if (toPlayer.x == 0.0f && toPlayer.z == 0.0f) {
        return;
    }
    // Measured from +z towards +x: a player at +z gives 0, one at +x gives 90 degrees.
    const float heading = std::atan2(toPlayer.x, toPlayer.z);
    entity()->SetRotation(glm::angleAxis(heading, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace tessel
