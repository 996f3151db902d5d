/*
 * Holds the settings of one fading sound effect as plain data, with no behaviour of its own.
 * Fading and looping are off by default, while spatial sound is on.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "training/platform/audio/SFX.h"

namespace platform {
class AudioClip;
}

namespace Mindloft::Audio {

// The description of one fading sound effect.
class SoundEffect : public platform::Component {
public:
    // Starts empty, as does the clip, so a new component refers to no sound.
    std::optional<Sound> name;
    std::shared_ptr<platform::AudioClip> clip;
    bool loop = false;
    bool fade = false;
    float fadeInSpeed = 1.0f;
    float fadeOutSpeed = 1.0f;
    bool spatialize = true;
    float gain = 24.0f;
    float spatialBlend = 1.0f;
    float minRange = 0.25f;
    float maxRange = 250.0f;
};

}  // namespace Mindloft::Audio
