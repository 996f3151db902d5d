#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace tessel {

// The audio source of the account panel's click sound.
class TrackAndTrainSoundManager : public platform::Behaviour {
public:
    static inline platform::PerDevice<platform::Ref<TrackAndTrainSoundManager>> instance;
    platform::Ref<platform::AudioSource> buttonAudioSource;
    std::shared_ptr<platform::AudioClip> buttonClickClip;

    // The hub's click clip, once, on this panel's source; nothing before both holders started.
    static void Click();

protected:
    void Start() override { instance = platform::Ref<TrackAndTrainSoundManager>(this); }
};

}  // namespace tessel
