#pragma once

#include <string>

namespace platform {

// A text command a layer offers to script runners: its name, how many arguments it takes and the
// usage line shown when they do not fit.
struct ScriptCommand {
    std::string name;
    int minArgs;
    int maxArgs;
    std::string usage;
};

}  // namespace platform
