#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scripting/ScriptCommand.h"

namespace platform {
class Device;
}

namespace tessel {

// Script commands on the camera rig, for the runner:
//   turn <left|right>    one snap turn of the rig
class RigScript {
public:
    static const std::vector<platform::ScriptCommand>& Commands();
    // Returns an error text, or nothing on success.
    static std::optional<std::string> Run(platform::Device& device, const std::string& command,
                                          const std::vector<std::string>& args);
};

}  // namespace tessel
