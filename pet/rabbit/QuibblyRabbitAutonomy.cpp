// What the rabbit does by itself on its owner's device: keeping company with the player. Kept apart
// from QuibblyRabbit.cpp because it grows with the rabbit's walking.
#include "pet/rabbit/QuibblyRabbit.h"

namespace tessel {

void QuibblyRabbit::RunIdleRules() {}

void QuibblyRabbit::MoveToProperDistanceFromPlayer(std::function<void()> completionAction) {
    if (completionAction) {
        completionAction();
    }
}

void QuibblyRabbit::HandleRabbitAction(int32_t animationTag) {
    (void)animationTag;
}

}  // namespace tessel
