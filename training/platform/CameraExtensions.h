#pragma once

#include <cstdint>
#include <string>

namespace tessel {

// What a camera reports about itself for diagnostics. Filled from the rendering layer's camera.
struct CameraDescription {
    bool enabled = true;        // the camera component
    bool activeInScene = true;  // its object
    std::string name;
    std::string clearFlags = "Skybox";
    int32_t cullingMask = -1;
    float depth = 0;
};

class CameraExtensions {
public:
    // Six lines, each ended by "\n": Enabled, Active, Name, Clear Flags, Culling Mask, Depth.
    static std::string Print(const CameraDescription& camera);
};

}  // namespace tessel
