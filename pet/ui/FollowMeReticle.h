#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "pet/ui/ForwardOfUserReticle.h"
#include "platform/core/Event.h"

namespace tessel {

// The forward marker that the rabbit walks after: it tells its listeners where it is whenever it
// has moved more than deltaToTriggerUpdate since the last report, and tells them when following
// stops. Turning it on always reports the first position it is placed at.
class FollowMeReticle : public ForwardOfUserReticle {
public:
    using ReticleUpdatedDelegate = platform::Event<glm::vec3, glm::quat>;
    using StopFollowingDelegate = platform::Event<FollowMeReticle*>;

    ReticleUpdatedDelegate OnReticleUpdated;
    StopFollowingDelegate OnStop;
    glm::vec3 lastUpdatePosition{0.0f};
    float deltaToTriggerUpdate = 0.25f;

    void SetIsOn(bool isOn) override;
    // Tells every follower to stop, then turns the marker off and hides this object.
    void StopFollowers();

protected:
    void LateUpdate() override;
};

}  // namespace tessel
