#pragma once

#include "platform/core/Behaviour.h"

namespace platform::relay {

// Plays a remote player's voice: the voice recorder copy on the same object tells what arrives.
class VoiceSpeaker : public Behaviour {
public:
    bool IsPlaying() const;
};

}  // namespace platform::relay
