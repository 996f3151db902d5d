#include "pet/ui/AnimalReticleFollower.h"

#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/ui/FollowMeReticle.h"

namespace tessel {

void AnimalReticleFollower::Follow(FollowMeReticle* reticle) {
    if (!isFollowing && reticle) {
        reticle->OnReticleUpdated.Add(this, &AnimalReticleFollower::HandleReticleUpdated);
        reticle->OnStop.Add(this, &AnimalReticleFollower::HandleStop);
    }
    isFollowing = true;
}

void AnimalReticleFollower::StopFollowing(FollowMeReticle* reticle) {
    if (isFollowing && reticle) {
        reticle->OnReticleUpdated.Remove(this, &AnimalReticleFollower::HandleReticleUpdated);
        reticle->OnStop.Remove(this, &AnimalReticleFollower::HandleStop);
    }
    isFollowing = false;
}

void AnimalReticleFollower::HandleReticleUpdated(glm::vec3 position, glm::quat) {
    if (QuibblyPathNavigator* navigator = Navigator.Get()) {
        navigator->StartPathing(position);
    }
}

void AnimalReticleFollower::HandleStop(FollowMeReticle*) {
    QuibblyPathNavigator* navigator = Navigator.Get();
    if (FerroweAnimations::AnimalAIControl* control = navigator ? navigator->AIControl() : nullptr) {
        control->StopAnimal();
    }
}

}  // namespace tessel
