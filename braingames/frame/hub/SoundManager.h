#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace varnesse {

// The brain games' sound holder: the background music source and the button click. When it wakes the
// music source takes one of the clips at random; the game menu starts it.
class SoundManager : public platform::Behaviour {
public:
    platform::Ref<platform::AudioSource> bgAudio;
    std::vector<std::shared_ptr<platform::AudioClip>> musicClips;
    platform::Ref<platform::AudioSource> buttonAudioSource;
    std::shared_ptr<platform::AudioClip> buttonClickClip;

protected:
    void Awake() override;
};

}  // namespace varnesse
