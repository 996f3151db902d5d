/*
 * Plays the audio source on the linked entity, and does nothing when either is absent.
 */
#include "games/casual/menus/Audio.h"

#include "platform/audio/AudioSource.h"

namespace tessel {

void Audio::Play() {
    if (!Sound) {
        return;
    }
    if (auto* source = Sound->GetComponent<platform::AudioSource>()) {
        source->Play();
    }
}

}  // namespace tessel
