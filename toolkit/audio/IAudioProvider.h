#pragma once

#include <string>

#include "toolkit/audio/AudioClipHandle.h"

namespace Kettleforge::Audio {

// A source of clips under a sound key.
class IAudioProvider {
public:
    virtual ~IAudioProvider() = default;
    virtual AudioClip GetClip() = 0;
    virtual std::string GetKey() const = 0;
    virtual bool GetIsLooping() const = 0;
    virtual void SetLooping(bool loops) = 0;
    virtual float GetBaseVolume() const = 0;
    virtual std::string GetCategory() = 0;
    virtual void Reset() = 0;
};

// A volume source per category.
class IVolumeProvider {
public:
    virtual ~IVolumeProvider() = default;
    virtual float VolumeForCategory(const std::string& key) = 0;
};

}  // namespace Kettleforge::Audio
