/*
 * Sets the entity's local scale to 1 once, at start.
 */
#include "braingames/puzzles/RainRippleConstant.h"

#include "platform/core/Entity.h"

namespace tessel {

void RainRippleConstant::Start() {
    entity()->SetLocalScale({1, 1, 1});
}

}  // namespace tessel
