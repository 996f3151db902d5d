/*
 * The static Click and Hover find the current instance, which Start sets, and send its matching
 * clip through PlayOnce, which stays silent unless both the audio source and the clip are set.
 */
#include "braingames/frame/hub/BrainSoundManager.h"

namespace tessel {

void BrainSoundManager::PlayClick() {
    PlayOnce(buttonClickClip);
}

void BrainSoundManager::PlayHover() {
    PlayOnce(buttonHoverClip);
}

void BrainSoundManager::PlayOnce(const std::shared_ptr<platform::AudioClip>& clip) {
    if (buttonAudioSource && clip) {
        buttonAudioSource->PlayOneShot(clip);
    }
}

void BrainSoundManager::Click() {
    if (BrainSoundManager* sounds = instance->Get()) {
        sounds->PlayClick();
    }
}

void BrainSoundManager::Hover() {
    if (BrainSoundManager* sounds = instance->Get()) {
        sounds->PlayHover();
    }
}

}  // namespace tessel
