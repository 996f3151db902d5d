#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "toolkit/audio/IAudioProvider.h"

namespace Kettleforge::Audio {

// Clips in order; after the last one it keeps giving the last one until reset.
class AudioClipSequence : public platform::Behaviour, public IAudioProvider {
public:
    std::string PoolKey;
    std::vector<AudioClip> Clips;
    bool IsLooping = false;
    float Volume = 1.0f;

    AudioClip GetClip() override;
    std::string GetKey() const override { return PoolKey; }
    bool GetIsLooping() const override { return IsLooping; }
    void SetLooping(bool loops) override { IsLooping = loops; }
    float GetBaseVolume() const override { return Volume; }
    std::string GetCategory() override;
    void Reset() override { lastIndex = 0; }

private:
    int32_t lastIndex = 0;
    std::string category;
};

}  // namespace Kettleforge::Audio
