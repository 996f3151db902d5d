/*
 * Draws one index over the child count on waking and activates that child, hiding none of its
 * siblings.
 */
#include "home/scenery/RandomChildSelection.h"

#include "platform/core/Entity.h"
#include "platform/core/Random.h"

namespace tessel {

void RandomChildSelection::Awake() {
    const int count = entity()->ChildCount();
    // With no children there is no valid index to draw.
    if (count == 0) {
        return;
    }
    entity()->Children()[static_cast<size_t>(platform::Random::Range(0, count))]->SetActive(true);
}

}  // namespace tessel
