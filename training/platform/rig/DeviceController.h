#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/headset/HeadsetTypes.h"

namespace tessel {

// Raises the headset display's refresh rate to the highest it offers, once, on its first frame.
class DeviceController : public platform::Behaviour {
public:
    // Scene settings; nothing here reads them.
    float eyeTextureResolutionScale = 1.0f;
    platform::FoveationLevel tiledMultiResLevel = platform::FoveationLevel::High;
    bool fadeIn = true;
    float fadeTime = 3.0f;
    int32_t gpuLevel = 0;
    int32_t cpuLevel = 0;

    // A fade of the compositor's colour scale from `startScale` to `endScale` over `duration` seconds
    // from `startTime` (scaled time), for the caller to start.
    platform::Routine OVRFade(double startTime, float duration, glm::vec4 startScale, glm::vec4 endScale);

protected:
    void Start() override;

private:
    platform::Routine RaiseRefreshRate();
};

}  // namespace tessel
