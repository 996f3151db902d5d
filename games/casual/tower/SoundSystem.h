#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

// The tower game's music, as chosen in the menu: the classical track when its mode survives, and
// then jazz, or the default track when the default mode or no mode at all survives. Both play, looping,
// on sources added to the user's camera rig.
class SoundSystem : public platform::Behaviour {
public:
    static constexpr const char* kRig = "TesselCameraRig";

    platform::Ref<platform::AudioSource> classicalSource;
    platform::Ref<platform::AudioSource> jazzSource;
    platform::Ref<platform::AudioSource> defaultSource;
    std::shared_ptr<platform::AudioClip> classicalClip;
    std::shared_ptr<platform::AudioClip> jazzClip;
    std::shared_ptr<platform::AudioClip> defaultClip;

protected:
    void Start() override;

private:
    static platform::AudioSource* PlayOnRig(const std::shared_ptr<platform::AudioClip>& clip);
};

}  // namespace tessel
