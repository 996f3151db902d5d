/*
 * Keeps one flag: Follow sets it for a reticle and clears it for null, while StopFollowing clears
 * it whichever reticle is passed.
 */
#include "pet/ui/AnimalReticleFollower.h"

#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/ui/FollowMeReticle.h"

namespace tessel {

void AnimalReticleFollower::Follow(FollowMeReticle* reticle) {
    isFollowing = reticle != nullptr;
}

void AnimalReticleFollower::StopFollowing(FollowMeReticle* reticle) {
    (void)reticle;
    isFollowing = false;
}

}  // namespace tessel
