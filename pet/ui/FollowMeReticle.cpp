/*
 * Reports the marker's pose to listeners as it moves. The base class places the marker first in
 * LateUpdate, so the distance is measured on this frame's position.
 */
#include "pet/ui/FollowMeReticle.h"

#include <limits>

#include <glm/geometric.hpp>

#include "platform/core/Entity.h"

namespace tessel {

void FollowMeReticle::SetIsOn(bool isOn) {
    _isOn = isOn;
    if (isOn) {
        // Any finite position is infinitely far from this, so the next placement passes the
        // threshold.
        lastUpdatePosition = glm::vec3(std::numeric_limits<float>::infinity());
    }
}

void FollowMeReticle::StopFollowers() {
    OnStop.Invoke(this);
    SetIsOn(false);
    entity()->SetActive(false);
}

void FollowMeReticle::LateUpdate() {
    ForwardOfUserReticle::LateUpdate();
    platform::Entity* marker = ReticleObject.Get();
    if (!marker || !marker->ActiveInHierarchy()) {
        return;
    }
    const glm::vec3 position = marker->Position();
    if (glm::distance(position, lastUpdatePosition) > deltaToTriggerUpdate) {
        // Moved on just when reporting, so small steps add up: three of 0.1 m in a line pass 0.25
        // m.
        lastUpdatePosition = position;
        OnReticleUpdated.Invoke(position, marker->Rotation());
    }
}

}  // namespace tessel
