/*
 * Each frame it matches the active rings to the particle count: 3 drops show rings 0 to 2, and
 * missing or stopped rain hides them all.
 */
#include "braingames/puzzles/RR_RainRings.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/core/Entity.h"

namespace tessel {

void RR_RainRings::Update() {
    const int fallen = rain && rain->IsPlaying() ? rain->ParticleCount() : 0;
    for (size_t i = 0; i < rings.size(); ++i) {
        if (rings[i]) {
            const bool shown = static_cast<int>(i) < fallen;
            if (rings[i]->ActiveSelf() != shown) {
                rings[i]->SetActive(shown);
            }
        }
    }
}

}  // namespace tessel
