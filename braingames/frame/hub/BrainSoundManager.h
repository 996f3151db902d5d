#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace tessel {

// The click and hover sounds of the brain-games hub and its launchers, reached through `instance`.
class BrainSoundManager : public platform::Behaviour {
public:
    static inline platform::PerDevice<platform::Ref<BrainSoundManager>> instance;
    platform::Ref<platform::AudioSource> buttonAudioSource;
    std::shared_ptr<platform::AudioClip> buttonClickClip;
    std::shared_ptr<platform::AudioClip> buttonHoverClip;

    void PlayClick();
    void PlayHover();

    // The scene's click or hover sound; nothing before a sound holder started.
    static void Click();
    static void Hover();

protected:
    void Start() override { instance = platform::Ref<BrainSoundManager>(this); }

private:
    void PlayOnce(const std::shared_ptr<platform::AudioClip>& clip);
};

}  // namespace tessel
