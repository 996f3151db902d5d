#include "pet/rabbit/QuibblyPathNavigator.h"

namespace tessel {

bool QuibblyPathNavigator::StartPathing(const glm::vec3& goal) {
    (void)goal;
    return false;
}

}  // namespace tessel
