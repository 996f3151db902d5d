#pragma once

#include "platform/core/Behaviour.h"
#include "platform/headset/HeadsetRuntime.h"

namespace tessel {

// Renders the headset's eyes at twice the resolution, for sharper letters.
class Anti : public platform::Behaviour {
public:
    static constexpr float kEyeTextureScale = 2.0f;

protected:
    void Awake() override {
        platform::HeadsetRuntime::Current().GetDisplay().eyeTextureScale = kEyeTextureScale;
    }
};

}  // namespace tessel
