#pragma once

#include <map>
#include <memory>
#include <string>

namespace platform {

// A named set of post-processing settings (effect name to on/off and numeric settings), as state.
struct PostProcessProfile {
    std::string name;
    std::map<std::string, bool> effects;    // e.g. "Vignette" -> on
    std::map<std::string, float> settings;  // e.g. "Vignette.intensity" -> 0.4
};

}  // namespace platform
