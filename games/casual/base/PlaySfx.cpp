/*
 * Plays a sound at a newly drawn pitch, on request or on enabling; without a source nothing
 * happens.
 */
#include "games/casual/base/PlaySfx.h"

#include "platform/core/Random.h"

namespace tessel {

void PlaySfx::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void PlaySfx::Play() {
    if (!source) {
        return;
    }
    source->pitch = platform::Random::Range(minPitch, maxPitch);
    source->Play();
}

}  // namespace tessel
