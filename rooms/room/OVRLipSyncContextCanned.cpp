/*
 * Picks one frame of the canned sequence per update and hands it to the avatar, with microphone
 * loudness choosing the position.
 */
#include "rooms/room/OVRLipSyncContextCanned.h"

#include "platform/audio/AudioSource.h"
#include "platform/relay/VoiceRecorder.h"

namespace tessel {

void OVRLipSyncContextCanned::SetupVoiceRecorder(platform::relay::VoiceRecorder* recorder) {
    _Recorder = platform::Ref<platform::relay::VoiceRecorder>(recorder);
}

void OVRLipSyncContextCanned::Update() {
    if (!currentSequence || !_Recorder) {
        return;
    }
    // Position 0 is the resting frame, also used when the object has no AudioSource.
    float at = 0.0f;
    if (_Recorder->AverageAmplitude() >= m_LipMovementThreshold) {
        auto* audio = GetComponent<platform::AudioSource>();
        at = audio ? audio->Time() : 0.0f;
    }
    const platform::headsetplatform::LipSyncFrame* frame = currentSequence->FrameAt(at);
    if (!frame) {
        return;
    }
    m_Frame = *frame;
    if (m_Avatar) {
        m_Avatar->SetLipSyncFrame(m_Frame);
    }
}

}  // namespace tessel
