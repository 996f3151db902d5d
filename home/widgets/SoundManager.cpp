/*
 * Makes the latest manager to wake the current one and plays its hover clip on request, quietly
 * skipping a missing manager, clip or audio source.
 */
#include "home/widgets/SoundManager.h"

#include "platform/audio/AudioSource.h"

namespace tessel {

void SoundManager::Awake() {
    *gInstance = platform::Ref<SoundManager>(this);
}

void SoundManager::PlayUiHover() {
    SoundManager* sounds = Instance();
    if (!sounds || !sounds->m_HoverSound) {
        return;
    }
    if (platform::AudioSource* source = sounds->m_UiAudio.Get()) {
        source->PlayOneShot(sounds->m_HoverSound);
    }
}

}  // namespace tessel
