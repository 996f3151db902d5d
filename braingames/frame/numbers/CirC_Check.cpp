/*
 * Passes a clicked circle to the manager found among its parents, or else to the first in the
 * world.
 */
#include "braingames/frame/numbers/CirC_Check.h"

#include "platform/core/World.h"

namespace tessel {

void CirC_Check::Start() {
    cir = entity()->GetComponentInParent<CirC_GamePlayManager>();
    if (!cir) {
        cir = platform::FindFirst<CirC_GamePlayManager>();
    }
}

void CirC_Check::Check() {
    if (cir) {
        cir->Check(entity());
    }
}

}  // namespace tessel
