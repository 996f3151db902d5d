#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "training/platform/audio/SFX.h"

namespace platform {
class AudioClip;
}

namespace Mindloft::Audio {

class SFXInstance;

// A small per-object player with its own clips and a pool of sound objects under it.
class SFXPlayer : public platform::Behaviour {
public:
    // Indexes the player's clips; the same names and numbers as the Memory Wall effects.
    using SFX = Audio::SFX::MemoryWall;

    // At most this many sound objects; beyond it the oldest one is cut off and reused.
    static constexpr size_t kMaxInstances = 8;

    // The registered template of one sound object; empty for a plain one.
    std::string _prefab;
    std::vector<std::shared_ptr<platform::AudioClip>> _clips;

    void Play(SFX sound);

    const std::vector<SFXInstance*>& Instances() const { return _instances; }
    // How many instances are playing.
    int32_t Used() const;

private:
    SFXInstance* TakeInstance();

    std::vector<SFXInstance*> _instances;
};

}  // namespace Mindloft::Audio
