#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace varnesse {

// The brain games' sound holder: the background music source and the button click.
class SoundManager : public platform::Behaviour {
public:
    platform::Ref<platform::AudioSource> bgAudio;
    std::vector<std::shared_ptr<platform::AudioClip>> musicClips;
    platform::Ref<platform::AudioSource> buttonAudioSource;
    std::shared_ptr<platform::AudioClip> buttonClickClip;
};

}  // namespace varnesse
