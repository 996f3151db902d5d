#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace tessel {

// A plain sound trigger for a menu button: plays the audio source of Sound.
class Audio : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> Sound;

    void Play();
};

}  // namespace tessel
