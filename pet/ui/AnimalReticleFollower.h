#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

class FollowMeReticle;
class QuibblyPathNavigator;

// Added to the rabbit on the device that controls it: sends the rabbit's navigator to each new
// position of the follow marker. Following comes with the reticles; for now it only keeps its
// subscription flag.
class AnimalReticleFollower : public platform::Behaviour {
public:
    platform::Ref<QuibblyPathNavigator> Navigator;

    void Follow(FollowMeReticle* reticle);
    void StopFollowing(FollowMeReticle* reticle);
    bool IsFollowing() const { return isFollowing; }

private:
    bool isFollowing = false;
};

}  // namespace tessel
