#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Global shader keywords of the current device, and the ids of property names.
class Shader {
public:
    // Global keywords the panorama shaders read to show one eye's half of a stereo-packed picture.
    static constexpr const char* kStereoTopBottomKeyword = "STEREO_TOP_BOTTOM";
    static constexpr const char* kStereoLeftRightKeyword = "STEREO_LEFT_RIGHT";

    // The same id for the same name everywhere in the process, never 0 (0 stands for no property).
    static int32_t PropertyToID(const std::string& name);
    // The name of an id; empty for 0 or an id never handed out.
    static std::string PropertyName(int32_t id);

    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);
};

}  // namespace platform
