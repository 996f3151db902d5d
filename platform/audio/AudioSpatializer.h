#pragma once

#include "platform/core/Component.h"

namespace platform {

// The headset's positional-audio spatializer settings for the audio source on the same entity.
// State only: the mixing of this layer does not model the spatializer's filtering.
class AudioSpatializer : public Component {
public:
    bool enabled = true;
    bool spatialize = false;
    float gain = 0.0f;  // decibels
    float nearDistance = 0.25f;
    float farDistance = 250.0f;
};

}  // namespace platform
