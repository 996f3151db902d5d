#pragma once

#include <cstdint>

namespace platform {

// The current device's rendering quality. State only: nothing is drawn differently for it.
class QualitySettings {
public:
    struct Values {
        // Multisample anti-aliasing: 0 (off), 2, 4 or 8 samples per pixel.
        int32_t antiAliasing = 0;
    };
    static Values& Current();
};

}  // namespace platform
