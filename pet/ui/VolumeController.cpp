/*
 * Restores the stored mute choice on Awake, then applies each later choice to the listener volume
 * and the stored data together. Without LocalData it starts unmuted, and changes take effect but
 * are not stored.
 */
#include "pet/ui/VolumeController.h"

#include "platform/audio/AudioListener.h"
#include "platform/ui/Toggle.h"
#include "toolkit/data/LocalData.h"

namespace tessel {

void VolumeController::Awake() {
    Kettleforge::LocalData* data = Kettleforge::LocalData::Instance();
    const bool muted = data && data->GetAudioMute();
    if (platform::ui::Toggle* toggle = MuteToggle.Get()) {
        // Set silently so that the toggle's listeners do not run; the call below applies the value
        // once.
        toggle->SetIsOnWithoutNotify(muted);
    }
    MuteSound(muted);
}

void VolumeController::MuteSound(bool shouldMute) {
    platform::AudioListener::SetVolume(shouldMute ? 0.0f : 1.0f);
    if (Kettleforge::LocalData* data = Kettleforge::LocalData::Instance()) {
        data->SetAudioMute(shouldMute);
    }
}

}  // namespace tessel
