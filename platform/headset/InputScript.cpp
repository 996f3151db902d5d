#include "platform/headset/InputScript.h"

#include <map>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"

namespace platform {

namespace {

std::optional<ControllerKind> ParseController(const std::string& name) {
    static const std::map<std::string, ControllerKind> names{
        {"right", ControllerKind::RightTouch},
        {"left", ControllerKind::LeftTouch},
        {"both", ControllerKind::BothTouch},
        {"remote", ControllerKind::Remote},
        {"left-remote", ControllerKind::LeftTrackedRemote},
        {"right-remote", ControllerKind::RightTrackedRemote},
        {"gamepad", ControllerKind::Gamepad},
        {"touchpad", ControllerKind::Touchpad},
        {"active", ControllerKind::Active},
        {"left-hand", ControllerKind::LeftHand},
        {"right-hand", ControllerKind::RightHand},
        {"none", ControllerKind::None},
    };
    auto found = names.find(name);
    return found == names.end() ? std::nullopt : std::optional(found->second);
}

struct ButtonTarget {
    ControllerButton button;
    std::optional<ControllerKind> forcedController;  // x and y live on the left controller
};

std::optional<ButtonTarget> ParseButton(const std::string& name) {
    static const std::map<std::string, ButtonTarget> names{
        {"trigger", {ControllerButton::IndexTrigger, {}}},
        {"grip", {ControllerButton::HandTrigger, {}}},
        {"a", {ControllerButton::One, {}}},
        {"one", {ControllerButton::One, {}}},
        {"b", {ControllerButton::Two, {}}},
        {"two", {ControllerButton::Two, {}}},
        {"x", {ControllerButton::One, ControllerKind::LeftTouch}},
        {"y", {ControllerButton::Two, ControllerKind::LeftTouch}},
        {"stick", {ControllerButton::Thumbstick, {}}},
        {"touchpad", {ControllerButton::Touchpad, {}}},
        {"back", {ControllerButton::Back, {}}},
        {"start", {ControllerButton::Start, {}}},
        {"menu", {ControllerButton::Start, {}}},
        {"up", {ControllerButton::DpadUp, {}}},
        {"down", {ControllerButton::DpadDown, {}}},
        {"left", {ControllerButton::DpadLeft, {}}},
        {"right", {ControllerButton::DpadRight, {}}},
    };
    auto found = names.find(name);
    return found == names.end() ? std::nullopt : std::optional(found->second);
}

std::optional<float> ParseNumber(const std::string& text) {
    try {
        size_t used = 0;
        float value = std::stof(text, &used);
        return used == text.size() ? std::optional(value) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<int> ParseFrames(const std::string& text) {
    auto value = ParseNumber(text);
    if (!value || *value < 1 || *value != static_cast<float>(static_cast<int>(*value))) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<bool> ParseSwitch(const std::string& text) {
    if (text == "on" || text == "true" || text == "yes")
        return true;
    if (text == "off" || text == "false" || text == "no")
        return false;
    return std::nullopt;
}

std::optional<glm::vec3> ParsePoint(const std::vector<std::string>& args, size_t first) {
    if (args.size() < first + 3) {
        return std::nullopt;
    }
    auto x = ParseNumber(args[first]), y = ParseNumber(args[first + 1]), z = ParseNumber(args[first + 2]);
    if (!x || !y || !z) {
        return std::nullopt;
    }
    return glm::vec3(*x, *y, *z);
}

// press / hold / release with a button, key or mouse button.
std::optional<std::string> RunButton(HeadsetRuntime& runtime, const std::string& command,
                                     const std::vector<std::string>& args) {
    bool release = command == "release";
    bool hold = command == "hold";
    const std::string& what = args[0];
    auto framesAt = [&](size_t index) -> std::optional<int> {
        if (release || hold || args.size() <= index) {
            return (release || hold) ? 0 : 1;
        }
        return ParseFrames(args[index]);
    };
    if (what == "key" || what == "mouse") {
        if (args.size() < 2) {
            return command + " " + what + ": missing the " + what + " name";
        }
        auto frames = framesAt(2);
        if (!frames) {
            return "bad frame count '" + args[2] + "'";
        }
        if (what == "key") {
            auto key = KeyCodeFromName(args[1]);
            if (!key) {
                return "unknown key '" + args[1] + "'";
            }
            release ? runtime.ReleaseKey(*key) : runtime.PressKey(*key, *frames);
        } else {
            auto button = ParseNumber(args[1]);
            if (!button || (*button != 0 && *button != 1 && *button != 2)) {
                return "unknown mouse button '" + args[1] + "'";
            }
            int index = static_cast<int>(*button);
            release ? runtime.ReleaseMouseButton(index) : runtime.PressMouseButton(index, *frames);
        }
        return std::nullopt;
    }
    auto button = ParseButton(what);
    if (!button) {
        return "unknown button '" + what + "'";
    }
    ControllerKind controller = button->forcedController.value_or(ControllerKind::RightTouch);
    size_t next = 1;
    if (args.size() > 1 && !ParseNumber(args[1])) {
        auto parsed = ParseController(args[1]);
        if (!parsed) {
            return "unknown controller '" + args[1] + "'";
        }
        controller = *parsed;
        next = 2;
    }
    auto frames = framesAt(next);
    if (!frames) {
        return "bad frame count '" + args[next] + "'";
    }
    if (release) {
        runtime.Release(controller, button->button);
    } else {
        runtime.Press(controller, button->button, *frames);
    }
    return std::nullopt;
}

}  // namespace

const std::vector<ScriptCommand>& InputScript::Commands() {
    static const std::vector<ScriptCommand> commands{
        {"press", 1, 3,
         "press <button> [controller] [frames] | press key <key> [frames] | press mouse <n> [frames]"},
        {"hold", 1, 2, "hold <button> [controller] | hold key <key> | hold mouse <n>"},
        {"release", 1, 2, "release <button> [controller] | release key <key> | release mouse <n>"},
        {"trigger", 2, 2, "trigger <controller> <0..1>"},
        {"stick", 3, 3, "stick <controller> <x> <y>"},
        {"aim", 2, 4, "aim <controller> <x> <y> <z> | aim <controller> <object name>"},
        {"key", 1, 2, "key <key> [frames]"},
        {"editor", 1, 1, "editor <on|off>"},
        {"look", 3, 3, "look <x> <y> <z>"},
        {"mount", 0, 0, "mount"},
        {"unmount", 0, 0, "unmount"},
        {"present", 1, 1, "present <on|off>"},
        {"focus", 1, 1, "focus <on|off>"},
        {"tracking", 1, 1, "tracking <on|off>"},
        {"recenter", 0, 0, "recenter"},
        {"connect", 0, 8, "connect <controller>..."},
        {"active", 1, 1, "active <controller>"},
    };
    return commands;
}

std::optional<std::string> InputScript::Run(Device& device, const std::string& command,
                                            const std::vector<std::string>& args) {
    const ScriptCommand* spec = nullptr;
    for (const auto& c : Commands()) {
        if (c.name == command) {
            spec = &c;
        }
    }
    if (!spec) {
        return "unknown input command '" + command + "'";
    }
    if (static_cast<int>(args.size()) < spec->minArgs || static_cast<int>(args.size()) > spec->maxArgs) {
        return "usage: " + spec->usage;
    }
    HeadsetRuntime& runtime = HeadsetRuntime::Of(device);
    if (command == "press" || command == "hold" || command == "release") {
        return RunButton(runtime, command, args);
    }
    if (command == "trigger" || command == "stick" || command == "aim" || command == "active") {
        auto controller = ParseController(args[0]);
        if (!controller) {
            return "unknown controller '" + args[0] + "'";
        }
        if (command == "active") {
            runtime.SetActiveController(*controller);
            return std::nullopt;
        }
        if (command == "trigger") {
            auto value = ParseNumber(args[1]);
            if (!value) {
                return "bad trigger value '" + args[1] + "'";
            }
            runtime.SetTrigger(*controller, *value);
            return std::nullopt;
        }
        if (command == "stick") {
            auto x = ParseNumber(args[1]), y = ParseNumber(args[2]);
            if (!x || !y) {
                return "bad stick value";
            }
            runtime.SetThumbstick(*controller, {*x, *y});
            return std::nullopt;
        }
        if (args.size() == 2) {
            Entity* target = nullptr;
            device.Run([&] { target = FindEntity(args[1]); });
            if (!target) {
                return "no active object named '" + args[1] + "'";
            }
            runtime.Aim(*controller, target->Position());
            return std::nullopt;
        }
        auto point = ParsePoint(args, 1);
        if (!point) {
            return "bad point";
        }
        runtime.Aim(*controller, *point);
        return std::nullopt;
    }
    if (command == "key") {
        std::vector<std::string> pressArgs{"key"};
        pressArgs.insert(pressArgs.end(), args.begin(), args.end());
        return RunButton(runtime, "press", pressArgs);
    }
    if (command == "editor") {
        auto on = ParseSwitch(args[0]);
        if (!on) {
            return "editor needs on or off";
        }
        // In the editor there is no headset: type 0, and the app points with the mouse.
        device.Application().isEditor = *on;
        runtime.MutableIdentity().headsetType = *on ? 0 : 8;
        return std::nullopt;
    }
    if (command == "look") {
        auto point = ParsePoint(args, 0);
        if (!point) {
            return "bad point";
        }
        runtime.Look(*point);
        return std::nullopt;
    }
    if (command == "mount") {
        runtime.Mount();
        return std::nullopt;
    }
    if (command == "unmount") {
        runtime.Unmount();
        return std::nullopt;
    }
    if (command == "recenter") {
        runtime.Recenter();
        return std::nullopt;
    }
    if (command == "connect") {
        ControllerKind connected = ControllerKind::None;
        for (const auto& name : args) {
            auto controller = ParseController(name);
            if (!controller || *controller == ControllerKind::Active) {
                return "unknown controller '" + name + "'";
            }
            connected = connected | *controller;
        }
        runtime.SetConnectedControllers(connected);
        return std::nullopt;
    }
    auto value = ParseSwitch(args[0]);
    if (!value) {
        return "expected on or off, not '" + args[0] + "'";
    }
    if (command == "present")
        runtime.SetUserPresent(*value);
    if (command == "focus")
        runtime.SetInputFocus(*value);
    if (command == "tracking")
        runtime.SetTracking(*value);
    return std::nullopt;
}

}  // namespace platform
