/*
 * Gives out the same clip on every request; the getters read the public fields directly, so a
 * changed field shows at the next call.
 */
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "toolkit/audio/IAudioProvider.h"

namespace Kettleforge::Audio {

// One fixed clip; its key is the name of its object.
class SingleAudioClip : public platform::Behaviour, public IAudioProvider {
public:
    AudioClip Clip;
    bool IsLooping = false;
    float Volume = 1.0f;

    AudioClip GetClip() override { return Clip; }
    std::string GetKey() const override { return Name(); }
    bool GetIsLooping() const override { return IsLooping; }
    void SetLooping(bool loops) override { IsLooping = loops; }
    float GetBaseVolume() const override { return Volume; }
    std::string GetCategory() override;
    // Nothing to rewind, since GetClip keeps no position between calls.
    void Reset() override {}

private:
    std::string category;
};

}  // namespace Kettleforge::Audio
