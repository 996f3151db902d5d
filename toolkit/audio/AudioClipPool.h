#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "toolkit/audio/IAudioProvider.h"
#include "toolkit/audio/ShuffleBag.h"

namespace Kettleforge::Audio {

// Clips drawn at random, each once per cycle.
class AudioClipPool : public platform::Behaviour, public IAudioProvider {
public:
    std::string PoolKey;
    std::vector<AudioClip> Clips;
    bool IsLooping = false;
    float Volume = 1.0f;

    AudioClip GetClip() override { return ClipBag().Pick(); }
    std::string GetKey() const override { return PoolKey; }
    bool GetIsLooping() const override { return IsLooping; }
    void SetLooping(bool loops) override { IsLooping = loops; }
    float GetBaseVolume() const override { return Volume; }
    std::string GetCategory() override;
    void Reset() override { ClipBag().Reset(); }

    // Filled with Clips, in their order, on first use.
    ShuffleBag<AudioClip>& ClipBag();

private:
    std::optional<ShuffleBag<AudioClip>> clipBag;
    std::string category;
};

}  // namespace Kettleforge::Audio
