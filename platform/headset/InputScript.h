#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scripting/ScriptCommand.h"

namespace platform {

class Device;

// Text commands that drive a device's simulated headset, for scripts such as the runner's:
//   press <button> [controller] [frames]   press for a number of frames (default 1)
//   hold <button> [controller]             press until released
//   release <button> [controller]
//   press key <key> [frames] / hold key <key> / release key <key>
//   press mouse <0|1|2> [frames] / hold mouse <n> / release mouse <n>
//   trigger <controller> <0..1>            analogue index trigger
//   stick <controller> <x> <y>             thumbstick
//   aim <controller> <x> <y> <z>           point a controller at a world point
//   aim <controller> <object name>         point a controller at an active object
//   key <key> [frames]                     press a keyboard key (default 1 frame)
//   editor <on|off>                        run as in the editor: no headset (type 0), mouse pointer
//   look <x> <y> <z>                       turn the head towards a world point
//   mount / unmount                        put the headset on / take it off
//   present <on|off>, focus <on|off>, tracking <on|off>, recenter
//   connect <controller>...                the connected set (e.g. "connect left right")
//   active <controller>
// Buttons: trigger, grip, a (or one), b (or two), x, y (the left controller's one and two), stick,
// touchpad, back, start (or menu), up, down, left, right (the d-pad). Controllers: right (default),
// left, both, remote, left-remote, right-remote, gamepad, touchpad, active.
class InputScript {
public:
    // The commands above with their argument counts, for registering with a script runner.
    static const std::vector<ScriptCommand>& Commands();

    // What a checked command does to a device; returns an error text, or nothing on success.
    using Action = std::function<std::optional<std::string>(Device&)>;

    // Checks a command's arguments without running it (a script checks every line before the first
    // runs); returns the error text Run would give, or nothing when they fit.
    static std::optional<std::string> Check(const std::string& command, const std::vector<std::string>& args);
    // Runs one command on the device's headset; returns an error text, or nothing on success.
    // `aim <controller> <object>` warns in the log when the object has nothing a pointer can hit.
    static std::optional<std::string> Run(Device& device, const std::string& command,
                                          const std::vector<std::string>& args);
};

}  // namespace platform
