#include "app/rig/RigScript.h"

#include "app/rig/CameraController.h"
#include "platform/core/Device.h"

namespace tessel {

const std::vector<platform::ScriptCommand>& RigScript::Commands() {
    static const std::vector<platform::ScriptCommand> commands{{"turn", 1, 1, "turn <left|right>"}};
    return commands;
}

std::optional<std::string> RigScript::Run(platform::Device& device, const std::string& command,
                                          const std::vector<std::string>& args) {
    if (command != "turn") {
        return "unknown rig command '" + command + "'";
    }
    if (args.size() != 1 || (args[0] != "left" && args[0] != "right")) {
        return "usage: turn <left|right>";
    }
    std::optional<std::string> error;
    device.Run([&] {
        CameraController* camera = CameraController::Instance();
        if (!camera) {
            error = "no camera rig to turn";
            return;
        }
        args[0] == "left" ? camera->TurnLeft() : camera->TurnRight();
    });
    return error;
}

}  // namespace tessel
