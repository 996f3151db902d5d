#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Sets the eye-texture resolution scale and medium tiled multi-resolution when it wakes.
class XrSettings : public platform::Behaviour {
public:
    float m_RenderScale = 1.0f;

protected:
    void Awake() override;
};

// Rendering quality by the raw headset code: the successor headset (9) renders at renderScaleQuest2
// without foveation; every other headset at renderScale with medium foveation.
class TesselXRSettings : public platform::Behaviour {
public:
    float renderScale = 1.0f;
    float renderScaleQuest2 = 1.0f;

protected:
    void Awake() override;
};

}  // namespace tessel
