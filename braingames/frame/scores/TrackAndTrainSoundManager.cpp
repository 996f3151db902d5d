/*
 * Plays the hub's click clip on the panel's own audio source, and stays silent while either
 * manager, the source or the clip is missing.
 */
#include "braingames/frame/scores/TrackAndTrainSoundManager.h"

#include "braingames/frame/hub/BrainSoundManager.h"

namespace tessel {

void TrackAndTrainSoundManager::Click() {
    TrackAndTrainSoundManager* panel = instance->Get();
    BrainSoundManager* hub = BrainSoundManager::instance->Get();
    if (!panel || !hub || !panel->buttonAudioSource || !hub->buttonClickClip) {
        return;
    }
    panel->buttonAudioSource->PlayOneShot(hub->buttonClickClip);
}

}  // namespace tessel
