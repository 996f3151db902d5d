#pragma once

#include <array>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/headsetplatform/LipSyncSequence.h"
#include "platform/headsetplatform/PlatformAvatar.h"

namespace platform::relay {
class VoiceSpeaker;
}

namespace tessel {

// Moves another player's avatar mouth: while that player's voice plays, the canned sequence follows
// the audio; otherwise the mouth rests. The speaker is that player's voice object, found once it
// has arrived (and again after it was made anew).
class LipSyncCannedContext : public platform::Behaviour {
public:
    static constexpr int VISEME_COUNT = 16;
    // The visemes a frame carries; the laughter score makes the sixteenth.
    static constexpr size_t kFrameVisemes = 15;

    struct Visemes {
        std::array<float, 32> visemeParams{};
        int32_t visemeParamCount = VISEME_COUNT;
    };
    static inline platform::PerDevice<Visemes> RuntimeVisemes;

    platform::Ref<platform::relay::VoiceSpeaker> m_Speaker;
    platform::Ref<platform::headsetplatform::PlatformAvatar> m_Avatar;
    platform::headsetplatform::LipSyncFrame currentFrame;
    std::array<float, VISEME_COUNT> visemes{};
    std::shared_ptr<const platform::headsetplatform::CannedLipSyncSequence> currentSequence;

    // Sends the current frame to the avatar once its assets are loaded.
    void UpdateFacewave();

protected:
    void LateUpdate() override;

private:
    void FindSpeaker();
};

}  // namespace tessel
