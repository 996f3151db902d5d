#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace tessel {

// The home room's interface sounds: the last one to wake is the one that plays. It is known by a weak
// handle, so that once it is gone (a scene change) a hover plays nothing.
class SoundManager : public platform::Behaviour {
public:
    // Scene-set.
    std::shared_ptr<platform::AudioClip> m_HoverSound;
    platform::Ref<platform::AudioSource> m_UiAudio;

    // The hover sound, once, on the current instance; nothing while there is none.
    static void PlayUiHover();
    static SoundManager* Instance() { return gInstance->Get(); }

protected:
    void Awake() override;

private:
    static inline platform::PerDevice<platform::Ref<SoundManager>> gInstance;
};

}  // namespace tessel
