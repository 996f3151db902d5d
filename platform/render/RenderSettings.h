/*
 * Bundles the scene-wide render settings with their defaults. Callers read and write them in place
 * through the reference from Current(), so a change needs no setter call.
 */
#pragma once

#include <memory>

#include "platform/math/Color.h"

namespace platform {

class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The current device's scene-wide render settings: skybox, fog and ambient light.
class RenderSettings {
public:
    struct Values {
        // Null until a caller sets one.
        std::shared_ptr<Material> skybox;
        bool fog = false;
        FogMode fogMode = FogMode::ExponentialSquared;
        Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
        float fogDensity = 0.01f;
        float fogStartDistance = 0.0f;
        float fogEndDistance = 300.0f;
        Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
        float reflectionIntensity = 1.0f;
    };
    static Values& Current();
};

}  // namespace platform
