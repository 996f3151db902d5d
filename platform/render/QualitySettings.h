#pragma once

#include <cstdint>

namespace platform {

// The current device's rendering quality. State only: nothing is drawn differently for it.
class QualitySettings {
public:
    struct Values {
        // Multisample anti-aliasing: 0 (off), 2, 4 or 8 samples per pixel.
        int32_t antiAliasing = 0;
        // How many lights may light an object per pixel; the others light it per vertex.
        int32_t pixelLightCount = 4;
    };
    static Values& Current();
};

}  // namespace platform
