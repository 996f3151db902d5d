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
//   editor <on|off>      the headset's editor switch, then the rig's pointer follows it (the mouse
//                        in the editor, the controller's laser otherwise)
class RigScript {
public:
    static const std::vector<platform::ScriptCommand>& Commands();
    // Checks a command's arguments without running it; returns the error text Run would give.
    static std::optional<std::string> Check(const std::string& command, const std::vector<std::string>& args);
    // Returns an error text, or nothing on success.
    static std::optional<std::string> Run(platform::Device& device, const std::string& command,
                                          const std::vector<std::string>& args);
};

}  // namespace tessel
