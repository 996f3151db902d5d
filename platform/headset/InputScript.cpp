/*
 * Turns a text command and its arguments into an action on a device. Parse first checks the name
 * and the argument count against the Commands table, then hands over to a parser that returns
 * either a ready action or an error text. Check stops there, while Run goes on to execute the
 * action. The parsers index their arguments without testing the size wherever the table's minimum
 * already guarantees them, so a table row and its parser must change together.
 */
#include "platform/headset/InputScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

// Names match exactly, in lower case. "none" is a valid name, so an unknown one is reported as an
// empty optional and not as ControllerKind::None.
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

// "left" and "right" are pad directions here and controllers in ParseController; the position of
// the word decides. "press left right" presses DpadLeft on the right controller.
std::optional<ButtonTarget> ParseButtonName(const std::string& name) {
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

// The whole text must be a number. For "1.5x" stof stops after 3 of 4 characters, so the result is
// empty; text with no number or one out of range makes it throw, which also ends up empty.
std::optional<float> ParseNumber(const std::string& text) {
    try {
        size_t used = 0;
        float value = std::stof(text, &used);
        return used == text.size() ? std::optional(value) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

// A whole number of frames from 1 to the largest int, range-checked before any conversion.
std::optional<int> ParseFrames(const std::string& text) {
    char* end = nullptr;
    // strtod sets errno on overflow but does not clear it on success, so a stale ERANGE from an
    // earlier call would refuse a good number.
    errno = 0;
    double value = std::strtod(text.c_str(), &end);
    // "2.5" fails the comparison with its floor, "0" the lower bound and "3x" the end check, while
    // "1e3" passes as 1000.
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value) ||
        value < 1 || value > std::numeric_limits<int>::max() || value != std::floor(value)) {
        return std::nullopt;
    }
    // Converting a double outside the range of int is undefined behaviour, so the cast has to stay
    // behind the checks above.
    return static_cast<int>(value);
}

// The empty result means the word is neither on nor off, so callers must test it before reading
// the value.
std::optional<bool> ParseSwitch(const std::string& text) {
    if (text == "on" || text == "true" || text == "yes")
        return true;
    if (text == "off" || text == "false" || text == "no")
        return false;
    return std::nullopt;
}

// Reads three numbers starting at index `first`. Arguments after them are ignored here, so the
// caller or the table has to limit the count.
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

// A checked command: what to do on a device, or why its arguments do not fit.
struct Parsed {
    // An empty action marks a refusal. Check and Run test this member and read `error` only when
    // it is empty.
    InputScript::Action action;
    std::string error;
};

Parsed Refuse(std::string error) {
    return {nullptr, std::move(error)};
}

// Runs `apply` on the device's headset.
Parsed OnRuntime(std::function<void(HeadsetRuntime&)> apply) {
    // The closure owns `apply` and looks up the runtime only when it is run, so one parsed command
    // is not tied to a device. Such an action reports success in every case; whatever can be
    // refused must be refused while parsing.
    return {[apply = std::move(apply)](Device& device) -> std::optional<std::string> {
                apply(HeadsetRuntime::Of(device));
                return std::nullopt;
            },
            ""};
}

// Whether anything on the entity or below it can stop a pointer's ray: a live collider or a UI
// graphic that takes raycasts.
bool HasPointerTarget(const Entity& entity) {
    for (const Collider* collider : entity.GetComponentsInChildren<Collider>()) {
        if (collider->IsLive()) {
            return true;
        }
    }
    for (const ui::Graphic* graphic : entity.GetComponentsInChildren<ui::Graphic>()) {
        if (graphic->IsRaycastable()) {
            return true;
        }
    }
    return false;
}

// press / hold / release with a button, key or mouse button.
Parsed ParseButton(const std::string& command, const std::vector<std::string>& args) {
    bool release = command == "release";
    bool hold = command == "hold";
    const std::string& what = args[0];
    // Gives 0 for hold and release, 1 when a press names no count, and otherwise the parsed
    // argument. A count of 0 keeps the button down until it is released; ParseFrames refuses "0",
    // so a press cannot turn into a hold by its count.
    auto framesAt = [&](size_t index) -> std::optional<int> {
        if (release || hold || args.size() <= index) {
            return (release || hold) ? 0 : 1;
        }
        return ParseFrames(args[index]);
    };
    if (what == "key" || what == "mouse") {
        if (args.size() < 2) {
            return Refuse(command + " " + what + ": missing the " + what + " name");
        }
        auto frames = framesAt(2);
        if (!frames) {
            // framesAt comes back empty only after reading an argument that exists, so args[2] is
            // present here.
            return Refuse("bad frame count '" + args[2] + "'");
        }
        if (what == "key") {
            auto key = KeyCodeFromName(args[1]);
            if (!key) {
                return Refuse("unknown key '" + args[1] + "'");
            }
            return OnRuntime([release, key = *key, frames = *frames](HeadsetRuntime& runtime) {
                release ? runtime.ReleaseKey(key) : runtime.PressKey(key, frames);
            });
        }
        auto button = ParseNumber(args[1]);
        // The number is parsed as a float, so it is compared with the three allowed values. "1.5"
        // is refused, and the later cast to int is exact.
        if (!button || (*button != 0 && *button != 1 && *button != 2)) {
            return Refuse("unknown mouse button '" + args[1] + "'");
        }
        return OnRuntime(
            [release, index = static_cast<int>(*button), frames = *frames](HeadsetRuntime& runtime) {
                release ? runtime.ReleaseMouseButton(index) : runtime.PressMouseButton(index, frames);
            });
    }
    auto button = ParseButtonName(what);
    if (!button) {
        return Refuse("unknown button '" + what + "'");
    }
    // With no controller in the arguments, "x" and "y" go to the left controller and the other
    // buttons to the right one.
    ControllerKind controller = button->forcedController.value_or(ControllerKind::RightTouch);
    size_t next = 1;
    // The second argument may be a controller or a frame count, and being a number decides it.
    // "press a 5" keeps the default controller and reads the count at index 1; "press a left 5"
    // takes the left one and reads the count at index 2.
    if (args.size() > 1 && !ParseNumber(args[1])) {
        auto parsed = ParseController(args[1]);
        if (!parsed) {
            return Refuse("unknown controller '" + args[1] + "'");
        }
        controller = *parsed;
        next = 2;
    }
    auto frames = framesAt(next);
    if (!frames) {
        return Refuse("bad frame count '" + args[next] + "'");
    }
    return OnRuntime(
        [release, controller, button = button->button, frames = *frames](HeadsetRuntime& runtime) {
            release ? runtime.Release(controller, button) : runtime.Press(controller, button, frames);
        });
}

// aim <controller> <object name>: the object is looked up when the line runs. A name with a "/" is a
// path below an object of the first name ("usePercent/Choices"), for objects whose own names repeat.
Parsed ParseAimAtObject(ControllerKind controller, const std::string& name) {
    return {[controller, name](Device& device) -> std::optional<std::string> {
                Entity* target = nullptr;
                bool hittable = false;
                // FindEntity and FindEntityByPath take no device, so the search runs inside
                // device.Run to look in this device's world.
                device.Run([&] {
                    target = name.find('/') == std::string::npos ? FindEntity(name) : FindEntityByPath(name);
                    hittable = target && HasPointerTarget(*target);
                });
                if (!target) {
                    // This error can come only from running the line. Check accepts any object
                    // name, since the object may not exist until the script gets there.
                    return "no active object named '" + name + "'";
                }
                // A target without anything to hit is only warned about, and the controller is
                // aimed at it all the same.
                if (!hittable) {
                    device.Run([&] {
                        Log::Warning("aim: '" + name +
                                     "' has nothing the pointer can hit (no collider, no UI graphic)");
                    });
                }
                HeadsetRuntime::Of(device).Aim(controller, target->Position());
                return std::nullopt;
            },
            ""};
}

// Serves active, trigger, stick and aim, which all take the controller first. What remains after
// the first three branches is aim.
Parsed ParseControllerCommand(const std::string& command, const std::vector<std::string>& args) {
    auto controller = ParseController(args[0]);
    if (!controller) {
        return Refuse("unknown controller '" + args[0] + "'");
    }
    if (command == "active") {
        return OnRuntime([c = *controller](HeadsetRuntime& runtime) { runtime.SetActiveController(c); });
    }
    if (command == "trigger") {
        auto value = ParseNumber(args[1]);
        if (!value) {
            return Refuse("bad trigger value '" + args[1] + "'");
        }
        return OnRuntime(
            [c = *controller, v = *value](HeadsetRuntime& runtime) { runtime.SetTrigger(c, v); });
    }
    if (command == "stick") {
        auto x = ParseNumber(args[1]), y = ParseNumber(args[2]);
        if (!x || !y) {
            return Refuse("bad stick value");
        }
        return OnRuntime([c = *controller, v = glm::vec2(*x, *y)](HeadsetRuntime& runtime) {
            runtime.SetThumbstick(c, v);
        });
    }
    // A name may have spaces ("aim right Roses in June"); a point starts with a number.
    if (args.size() == 2 || !ParseNumber(args[1])) {
        // The words are joined again with single spaces, so "aim right Roses in June" searches for
        // "Roses in June".
        std::string name = args[1];
        for (size_t i = 2; i < args.size(); ++i) {
            name += " " + args[i];
        }
        return ParseAimAtObject(*controller, name);
    }
    // Exactly four arguments are needed, the controller and three numbers. "aim right 1 2" starts
    // like a point but has only three, so it is refused as a bad point.
    auto point = args.size() == 4 ? ParsePoint(args, 1) : std::nullopt;
    if (!point) {
        return Refuse("bad point");
    }
    return OnRuntime([c = *controller, p = *point](HeadsetRuntime& runtime) { runtime.Aim(c, p); });
}

Parsed ParseEditor(const std::string& arg) {
    auto on = ParseSwitch(arg);
    if (!on) {
        return Refuse("editor needs on or off");
    }
    // In the editor there is no headset: type 0, and the app points with the mouse.
    return {[on = *on](Device& device) -> std::optional<std::string> {
                device.Application().isEditor = on;
                HeadsetRuntime::Of(device).MutableIdentity().headsetType = on ? 0 : 8;
                return std::nullopt;
            },
            ""};
}

Parsed ParseConnect(const std::vector<std::string>& args) {
    // The names given replace the connected set as a whole. Starting from None means that
    // "connect" without arguments disconnects everything, and "connect left right" combines 1 and
    // 2 into 3, the value of BothTouch.
    ControllerKind connected = ControllerKind::None;
    for (const auto& name : args) {
        auto controller = ParseController(name);
        // "active" is a known name but stands for whichever controller is in use, so it cannot be
        // part of a set of connected ones.
        if (!controller || *controller == ControllerKind::Active) {
            return Refuse("unknown controller '" + name + "'");
        }
        connected = connected | *controller;
    }
    return OnRuntime([connected](HeadsetRuntime& runtime) { runtime.SetConnectedControllers(connected); });
}

// present, focus and tracking differ only in the setter they call. The argument is checked now,
// and the captured command name picks the setter when the action runs.
Parsed ParseSwitchCommand(const std::string& command, const std::string& arg) {
    auto value = ParseSwitch(arg);
    if (!value) {
        return Refuse("expected on or off, not '" + arg + "'");
    }
    return OnRuntime([command, on = *value](HeadsetRuntime& runtime) {
        if (command == "present")
            runtime.SetUserPresent(on);
        if (command == "focus")
            runtime.SetInputFocus(on);
        if (command == "tracking")
            runtime.SetTracking(on);
    });
}

Parsed Parse(const std::string& command, const std::vector<std::string>& args) {
    const ScriptCommand* spec = nullptr;
    for (const auto& c : InputScript::Commands()) {
        if (c.name == command) {
            spec = &c;
        }
    }
    if (!spec) {
        return Refuse("unknown input command '" + command + "'");
    }
    // Has to come before the branches below: they read args[0] and further entries relying on the
    // row's minimum. The counts leave out the command's own name.
    if (static_cast<int>(args.size()) < spec->minArgs || static_cast<int>(args.size()) > spec->maxArgs) {
        return Refuse("usage: " + spec->usage);
    }
    if (command == "press" || command == "hold" || command == "release") {
        return ParseButton(command, args);
    }
    if (command == "trigger" || command == "stick" || command == "aim" || command == "active") {
        return ParseControllerCommand(command, args);
    }
    // "key space 3" is rewritten as "press key space 3", so both forms share the same checks and
    // error texts.
    if (command == "key") {
        std::vector<std::string> pressArgs{"key"};
        pressArgs.insert(pressArgs.end(), args.begin(), args.end());
        return ParseButton("press", pressArgs);
    }
    if (command == "editor") {
        return ParseEditor(args[0]);
    }
    if (command == "look") {
        auto point = ParsePoint(args, 0);
        if (!point) {
            return Refuse("bad point");
        }
        return OnRuntime([p = *point](HeadsetRuntime& runtime) { runtime.Look(p); });
    }
    if (command == "mouse") {
        auto x = ParseNumber(args[0]), y = ParseNumber(args[1]);
        if (!x || !y) {
            return Refuse("bad mouse position");
        }
        return OnRuntime([p = glm::vec2(*x, *y)](HeadsetRuntime& runtime) { runtime.SetMousePosition(p); });
    }
    if (command == "touch") {
        auto x = ParseNumber(args[0]), y = ParseNumber(args[1]);
        if (!x || !y) {
            return Refuse("bad touch position");
        }
        // The second argument is the tap's length, one frame, as the usage text promises.
        return OnRuntime([p = glm::vec2(*x, *y)](HeadsetRuntime& runtime) { runtime.Touch(p, 1); });
    }
    if (command == "mount") {
        return OnRuntime([](HeadsetRuntime& runtime) { runtime.Mount(); });
    }
    if (command == "unmount") {
        return OnRuntime([](HeadsetRuntime& runtime) { runtime.Unmount(); });
    }
    if (command == "recenter") {
        return OnRuntime([](HeadsetRuntime& runtime) { runtime.Recenter(); });
    }
    if (command == "connect") {
        return ParseConnect(args);
    }
    // Only present, focus and tracking get this far, and their rows require one argument, so
    // args[0] exists. A new command needs its own branch above, or it would be treated as a
    // switch.
    return ParseSwitchCommand(command, args[0]);
}

}  // namespace

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid. The two numbers in a row are the fewest and most arguments: aim allows 8,
// the controller and up to seven words of a name, and press allows 3, as in "press trigger right
// 2".
const std::vector<ScriptCommand>& InputScript::Commands() {
    static const std::vector<ScriptCommand> commands{
        {"press", 1, 3,
         "press <button> [controller] [frames] | press key <key> [frames] | press mouse <n> [frames]"},
        {"hold", 1, 2, "hold <button> [controller] | hold key <key> | hold mouse <n>"},
        {"release", 1, 2, "release <button> [controller] | release key <key> | release mouse <n>"},
        {"trigger", 2, 2, "trigger <controller> <0..1>"},
        {"stick", 3, 3, "stick <controller> <x> <y>"},
        {"aim", 2, 8, "aim <controller> <x> <y> <z> | aim <controller> <object name or path>"},
        {"key", 1, 2, "key <key> [frames]"},
        {"editor", 1, 1, "editor <on|off>"},
        {"look", 3, 3, "look <x> <y> <z>"},
        {"mouse", 2, 2, "mouse <x> <y> (screen pixels from the bottom left)"},
        {"touch", 2, 2, "touch <x> <y> (a tap for one frame, screen pixels from the bottom left)"},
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

// Builds the action and drops it unrun, so no device is needed or changed. An empty result means
// the line is well formed, not that it will succeed.
std::optional<std::string> InputScript::Check(const std::string& command,
                                              const std::vector<std::string>& args) {
    Parsed parsed = Parse(command, args);
    return parsed.action ? std::nullopt : std::optional(parsed.error);
}

// An empty result means success. A refused line returns before the device is touched, while an
// accepted one can still return an error from its action, such as an aim at an object that is not
// found.
std::optional<std::string> InputScript::Run(Device& device, const std::string& command,
                                            const std::vector<std::string>& args) {
    Parsed parsed = Parse(command, args);
    if (!parsed.action) {
        return parsed.error;
    }
    return parsed.action(device);
}

}  // namespace platform
