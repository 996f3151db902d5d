#pragma once

#include <string>

namespace platform {

// Global shader keywords of the current device.
class Shader {
public:
    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);
};

}  // namespace platform
