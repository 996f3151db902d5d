#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/headsetplatform/LipSyncSequence.h"
#include "platform/headsetplatform/PlatformAvatar.h"

namespace platform::relay {
class VoiceRecorder;
}

namespace tessel {

// Moves the local avatar's mouth with the user's voice: while the microphone is louder than the
// threshold, the canned sequence plays along with the context's audio; below it the mouth rests.
class OVRLipSyncContextCanned : public platform::Behaviour {
public:
    platform::Ref<platform::headsetplatform::PlatformAvatar> m_Avatar;
    float m_LipMovementThreshold = 0.0f;
    std::shared_ptr<const platform::headsetplatform::CannedLipSyncSequence> currentSequence;
    float m_Threshold = 0.0f;  // held, not used
    platform::Ref<platform::relay::VoiceRecorder> _Recorder;

    void SetupVoiceRecorder(platform::relay::VoiceRecorder* recorder);
    // The frame last handed to the avatar.
    const platform::headsetplatform::LipSyncFrame& Frame() const { return m_Frame; }

protected:
    void Update() override;

private:
    platform::headsetplatform::LipSyncFrame m_Frame;
};

}  // namespace tessel
