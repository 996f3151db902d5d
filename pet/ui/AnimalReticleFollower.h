#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

class FollowMeReticle;
class QuibblyPathNavigator;

// Put on the rabbit on the device that controls it: sends the rabbit's navigator to each new
// position of the follow reticle, and stops the animal when following ends.
class AnimalReticleFollower : public platform::Behaviour {
public:
    // Set by the rabbit right after adding the component.
    platform::Ref<QuibblyPathNavigator> Navigator;

    // Listens to the reticle; a second call adds nothing.
    void Follow(FollowMeReticle* reticle);
    void StopFollowing(FollowMeReticle* reticle);
    bool IsFollowing() const { return isFollowing; }

private:
    void HandleReticleUpdated(glm::vec3 position, glm::quat rotation);
    void HandleStop(FollowMeReticle* reticle);

    bool isFollowing = false;
};

}  // namespace tessel
