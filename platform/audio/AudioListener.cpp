/*
 * Stores the master volume and pause switch per device, starting at full volume and unpaused; a
 * volume outside 0 to 1 is clamped, so 1.5 becomes 1.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/core/PerDevice.h"

namespace platform {

namespace {
PerDevice<float> MasterVolume(1.0f);
PerDevice<bool> MasterPaused(false);
}  // namespace

float AudioListener::Volume() {
    return MasterVolume.Get();
}
void AudioListener::SetVolume(float volume) {
    MasterVolume = std::clamp(volume, 0.0f, 1.0f);
}
bool AudioListener::Paused() {
    return MasterPaused.Get();
}
void AudioListener::SetPaused(bool paused) {
    MasterPaused = paused;
}

}  // namespace platform
