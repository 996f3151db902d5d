#pragma once

#include "pet/ui/NavMeshReticle.h"

namespace tessel {

// A marker on the floor a fixed distance ahead of the user, on the navigation mesh when asked. It
// moves late in each frame; where no ground is found under the probe point it stays where it was.
class ForwardOfUserReticle : public NavMeshReticle {
public:
    static constexpr float kGroundRayLength = 5.0f;
    static constexpr float kGroundSphereRadius = 0.5f;

    // Scene-set.
    float desiredDistanceFromPlayer = 2.25f;

protected:
    void LateUpdate() override;
};

}  // namespace tessel
