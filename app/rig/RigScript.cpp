/*
 * Lists, checks and runs the script commands on the camera rig. Run passes the arguments through
 * Check first, so Turn and SwitchEditor only receive input that was accepted. Work on the rig
 * happens inside device.Run.
 */
#include "app/rig/RigScript.h"

#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "platform/core/Device.h"
#include "platform/headset/InputScript.h"
#include "platform/log/Log.h"

namespace tessel {

const std::vector<platform::ScriptCommand>& RigScript::Commands() {
    static const std::vector<platform::ScriptCommand> commands{{"turn", 1, 1, "turn <left|right>"},
                                                               {"editor", 1, 1, "editor <on|off>"}};
    return commands;
}

std::optional<std::string> RigScript::Check(const std::string& command,
                                            const std::vector<std::string>& args) {
    // InputScript owns the rules for this command, so the error wording is its own, such as
    // "editor needs on or off" for "maybe".
    if (command == "editor") {
        return platform::InputScript::Check(command, args);
    }
    if (command != "turn") {
        return "unknown rig command '" + command + "'";
    }
    if (args.size() != 1 || (args[0] != "left" && args[0] != "right")) {
        return "usage: turn <left|right>";
    }
    return std::nullopt;
}

namespace {

std::optional<std::string> Turn(platform::Device& device, bool left) {
    std::optional<std::string> error;
    device.Run([&] {
        CameraController* camera = CameraController::Instance();
        if (!camera) {
            // The return below leaves only the lambda; the text reaches the caller through the
            // captured error.
            error = "no camera rig to turn";
            return;
        }
        left ? camera->TurnLeft() : camera->TurnRight();
    });
    return error;
}

std::optional<std::string> SwitchEditor(platform::Device& device, const std::vector<std::string>& args) {
    // The switch has to flip first, because the block below reads isEditor back; a failure ends
    // here with the rig untouched.
    if (auto error = platform::InputScript::Run(device, "editor", args)) {
        return error;
    }
    device.Run([&] {
        bool on = device.Application().isEditor;
        // Unlike turn, a missing rig is no error here: the switch is already set, and only the log
        // line differs.
        PlatformController* rig = PlatformController::Instance();
        if (rig) {
            rig->SetUpForHeadset();
        }
        platform::Log::Info(std::string("Editor mode ") + (on ? "on" : "off") + ": " +
                            (!rig ? "the pointer follows once the rig exists"
                             : on ? "the pointer follows the mouse"
                                  : "the pointer follows the controller"));
    });
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RigScript::Run(platform::Device& device, const std::string& command,
                                          const std::vector<std::string>& args) {
    if (auto error = Check(command, args)) {
        return error;
    }
    // Check let turn through with exactly one argument, "left" or "right", so args[0] exists and
    // anything but "left" means right.
    return command == "editor" ? SwitchEditor(device, args) : Turn(device, args[0] == "left");
}

}  // namespace tessel
