/*
 * Destroys the whole entity it sits on, not just this component.
 */
#include "games/casual/tower/Killer.h"

#include "platform/core/World.h"

namespace tessel {

void Killer::Kill() {
    platform::Destroy(entity());
}

}  // namespace tessel
