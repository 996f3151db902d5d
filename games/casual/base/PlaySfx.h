#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

// A sound effect played at a pitch drawn from [minPitch, maxPitch] each time, and once when the
// component is enabled if playOnAwake is set.
class PlaySfx : public platform::Behaviour {
public:
    platform::Ref<platform::AudioSource> source;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    bool playOnAwake = true;

    void Play();

protected:
    void OnEnable() override;
};

}  // namespace tessel
