/*
 * Drives the training keyboard from script lines by pointing the right controller at keys and
 * fields and pulling its trigger. Each press has two halves: device.Run looks up the open panel
 * and copies out a world position, then PullTriggerAt aims at that position and advances the
 * runner's time, outside device.Run. TypeThroughKeys repeats this for each character and asks
 * NextPress again after each press, because a shift or symbols press changes what the panel shows.
 * Typing and key presses need a keyboard that is already open, which `keyboard-field` brings
 * about. The one state kept here between commands is the head pose that `keyboard-look` saves for
 * each device.
 */
#include "tools/tessel/TrainingKeyboardCommands.h"

#include <iterator>
#include <optional>
#include <string>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRig.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Utf8.h"
#include "tools/tessel/ScriptRunner.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/keyboard/Keyboard.h"
#include "training/platform/keyboard/KeyboardKey.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/rig/Player.h"

namespace tessel::runner {
namespace {

using Mindloft::UI::Keyboard;
using Mindloft::UI::KeyboardKey;
using Mindloft::UI::KeyboardManager;
using KeyType = KeyboardKey::KeyType;

// Paired by index with kNamedTypes: "shift" is entry 2 in both. A new key needs an entry at the
// same place in each array, and its name in the usage texts of `keyboard-key`.
constexpr const char* kKeyNames[] = {"enter", "backspace", "shift", "symbols", "close"};
constexpr KeyType kNamedTypes[] = {KeyType::Enter, KeyType::Backspace, KeyType::Shift, KeyType::SpecialChars,
                                   KeyType::Close};

void SayKeyboard(const std::string& text) {
    platform::Log::Info("keyboard: " + text);
}

// Null when the world has no keyboard manager or the manager has no active keyboard. The callers
// run it inside device.Run, since the search is in the current device's world.
Keyboard* OpenPanel() {
    auto* manager = platform::FindFirst<KeyboardManager>();
    return manager ? manager->ActiveKeyboard() : nullptr;
}

// Uses the culture the programme is set to, so that a typed character and a key's label are folded
// by the same rule before they are compared.
std::string LowerByCulture(const std::string& text) {
    return platform::text::ToLower(text, Mindloft::Localization::LocaleManager::CultureName());
}

// The first key of that type, or null when the panel has none; PressChosen turns that null into
// its error text.
KeyboardKey* KeyOfType(const Keyboard& panel, KeyType type) {
    for (const auto& key : panel.Keys()) {
        if (key && key->Type() == type) {
            return key.Get();
        }
    }
    return nullptr;
}

// The key that types `character`, hidden or not: keys that stay the same match exactly, the others
// in either case.
KeyboardKey* KeyTyping(const Keyboard& panel, const std::string& character) {
    for (const auto& key : panel.Keys()) {
        if (!key || key->Type() != KeyType::Default || !key->Label()) {
            continue;
        }
        const std::string& label = key->Label()->GetText();
        // The label on a key that is not unique may be in either case now, so "A" finds the key
        // labelled "a". NextPress then decides whether shift must come first.
        if (key->IsUnique() ? label == character : LowerByCulture(label) == LowerByCulture(character)) {
            return key.Get();
        }
    }
    return nullptr;
}

// The next key to press on the way to typing `character`: the symbols key or the shift key while
// the character's key is not showing as it must, else the key itself.
std::optional<KeyboardKey*> NextPress(const Keyboard& panel, const std::string& character) {
    // An empty optional means that no key types the character. A null pointer inside the optional
    // means that the shift or symbols key needed on the way is absent from the panel.
    KeyboardKey* key = KeyTyping(panel, character);
    if (!key) {
        return std::nullopt;
    }
    // Symbols are settled before case. For "A" on a lower-case panel that is showing symbols,
    // three calls in a row pick the symbols key, the shift key and then the "a" key, provided each
    // press switches the panel.
    if (!key->IsUnique() && key->IsSpecial() != panel.IsShowingSpecial()) {
        return KeyOfType(panel, KeyType::SpecialChars);
    }
    // A digit reads the same in lower and upper case, so it has no case and never asks for shift.
    // For "A" the two forms differ and the lower form is not the character itself, so wantLower is
    // false and a lower-case panel needs shift.
    const bool hasCase = LowerByCulture(character) != platform::text::ToUpperInvariant(character);
    const bool wantLower = LowerByCulture(character) == character;
    if (!key->IsUnique() && hasCase && panel.IsLowerCase() != wantLower) {
        return KeyOfType(panel, KeyType::Shift);
    }
    return key;
}

// Presses the key the chooser picks on the open panel; an error text when there is none.
template <typename Choose>
std::optional<std::string> PressChosen(ScriptRunner& runner, platform::Device& device, Choose choose) {
    // The results are carried out of device.Run by value. The key pointer stays inside, and the
    // press itself, which lets time pass, starts after the block has ended.
    std::optional<std::string> error;
    std::optional<glm::vec3> at;
    device.Run([&] {
        Keyboard* panel = OpenPanel();
        if (!panel) {
            error = "keyboard: no keyboard is open (point at a field and pull the trigger)";
            return;
        }
        std::optional<KeyboardKey*> key = choose(*panel);
        if (!key || !*key) {
            error = "keyboard: no key of the " + panel->entity()->Name() + " types that";
            return;
        }
        at = (*key)->entity()->Position();
    });
    // The block either sets the error or sets the position, so the position is present whenever
    // the error is empty.
    if (!error) {
        PullTriggerAt(runner, device, *at);
    }
    return error;
}

// Stands for the absence of an active field, in the log text and as the value that
// `keyboard-field` compares with to see that nothing opened.
constexpr const char* kNoField = "no field";

// Gives "Parent/Field", or the field's name alone when it has no parent. The secret flag is
// written only when a field is active, so callers set it to false first.
std::string ActiveFieldName(platform::Device& device, bool& secret) {
    std::string name = kNoField;
    device.Run([&] {
        auto* manager = platform::FindFirst<KeyboardManager>();
        Mindloft::UI::InteractiveTextField* field = manager ? manager->ActiveInput() : nullptr;
        if (field) {
            name = field->entity()->Parent()
                       ? field->entity()->Parent()->Name() + "/" + field->entity()->Name()
                       : field->entity()->Name();
            secret = field->InputField() &&
                     field->InputField()->GetContentType() == platform::ui::InputField::ContentType::Password;
        }
    });
    return name;
}

// The headset's poses are taken in the tracking space of the first camera rig, which in the home room
// is the room's own; the programme's rig reads the same poses in its tracking space. A point the
// programme's controller or head must face is moved by the difference between the two.
glm::vec3 AsSeenByTheProgrammesRig(platform::Device& device, const glm::vec3& at) {
    glm::vec3 moved = at;
    device.Run([&] {
        tessel::Player* player = tessel::Player::Instance();
        auto* own = player ? player->entity()->GetComponentInChildren<platform::HeadsetRig>() : nullptr;
        platform::HeadsetRig* main = platform::HeadsetRuntime::Of(device).MainRig();
        // Without a second rig, or without both tracking spaces, the point stays as it is. With
        // unrotated, unscaled spaces, the programme's at x = 10 and the main one at x = 0, a point
        // at x = 12 is 2 in the programme's space and is aimed at as x = 2.
        if (own && main && own != main && own->TrackingSpace() && main->TrackingSpace()) {
            moved = main->TrackingSpace()->TransformPoint(own->TrackingSpace()->InverseTransformPoint(at));
        }
    });
    return moved;
}

// The head pose from before the first look down, empty while the user is not looking at the keys.
platform::PerDevice<std::optional<platform::TrackedPose>> gHeadBeforeLooking;

}  // namespace

// Two frames pass between the aim and the trigger, so that the pointer can reach the target before
// the press, and three more pass before the caller reads the outcome. It enters device.Run itself
// and advances time, so the callers use it outside their own device.Run blocks.
void PullTriggerAt(ScriptRunner& runner, platform::Device& device, const glm::vec3& at) {
    platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Of(device);
    headset.Aim(platform::ControllerKind::RightTouch, AsSeenByTheProgrammesRig(device, at));
    runner.AdvanceTime(2.0 / ScriptRunner::kFrameRate);
    headset.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 1);
    runner.AdvanceTime(3.0 / ScriptRunner::kFrameRate);
}

std::optional<std::string> TypeThroughKeys(ScriptRunner& runner, platform::Device& device,
                                           const std::string& text) {
    // Asked once before the first press. For a password field both the error text and the closing
    // log line leave out what was typed.
    bool secret = false;
    const std::string field = ActiveFieldName(device, secret);
    size_t presses = 0;
    for (size_t offset : platform::ui::utf8::CodePointOffsets(text)) {
        const std::string character = platform::ui::utf8::Substring(text.substr(offset), 0, 1);
        // A character may take the symbols key and the shift key before its own.
        bool typed = false;
        for (int step = 0; step < 3 && !typed; ++step) {
            auto error = PressChosen(runner, device, [&](const Keyboard& panel) {
                std::optional<KeyboardKey*> next = NextPress(panel, character);
                // Only a Default key types a character; shift and symbols leave this false, and
                // the loop goes round again. When no key was found it is false too, and
                // PressChosen returns the error.
                typed = next && *next && (*next)->Type() == KeyType::Default;
                return next;
            });
            // Characters typed before the failing one stay in the field, because nothing here
            // takes them back.
            if (error) {
                return secret ? *error : *error + " ('" + character + "')";
            }
            ++presses;
        }
        if (!typed) {
            return std::string("keyboard: the keys never showed a character of the text");
        }
    }
    SayKeyboard("typed " + std::to_string(platform::ui::utf8::Length(text)) + " characters into " + field +
                " with " + std::to_string(presses) + " presses" + (secret ? "" : ": '" + text + "'"));
    return std::nullopt;
}

std::optional<std::string> PressKeyOfType(ScriptRunner& runner, platform::Device& device, KeyType type) {
    return PressChosen(runner, device, [type](const Keyboard& panel) {
        return std::optional<KeyboardKey*>(KeyOfType(panel, type));
    });
}

void RegisterTrainingKeyboardCommands(ScriptRunner& runner) {
    ScriptRunner::Command type;
    type.minArgs = 1;
    type.maxArgs = 64;
    type.usage = "keyboard TEXT";
    type.run = [&runner](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        // The text comes from the rest of the line, not from the split arguments.
        return TypeThroughKeys(runner, device, line.rest);
    };
    runner.Register("keyboard", std::move(type));

    ScriptRunner::Command key;
    key.minArgs = 1;
    key.maxArgs = 1;
    key.usage = "keyboard-key enter|backspace|shift|symbols|close";
    key.check = [](const ScriptLine& line) -> std::optional<std::string> {
        for (const char* name : kKeyNames) {
            if (line.args[0] == name) {
                return std::nullopt;
            }
        }
        return std::string("usage: keyboard-key enter|backspace|shift|symbols|close");
    };
    key.run = [&runner](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        // Enter would stand for a name that is not in the table, but the check above turns such
        // names away.
        KeyType type = KeyType::Enter;
        for (size_t i = 0; i < std::size(kKeyNames); ++i) {
            if (line.args[0] == kKeyNames[i]) {
                type = kNamedTypes[i];
            }
        }
        auto error = PressKeyOfType(runner, device, type);
        if (!error) {
            SayKeyboard("pressed " + line.args[0]);
        }
        return error;
    };
    runner.Register("keyboard-key", std::move(key));

    ScriptRunner::Command field;
    field.minArgs = 1;
    field.maxArgs = 1;
    field.usage = "keyboard-field PATH";
    field.run = [&runner](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        std::optional<glm::vec3> at;
        device.Run([&] {
            platform::Entity* object = platform::FindEntityByPath(line.args[0]);
            if (object && object->ActiveInHierarchy() &&
                object->GetComponent<Mindloft::UI::InteractiveTextField>()) {
                at = object->Position();
            }
        });
        // Empty when the path finds nothing, when the object is hidden or when it carries no
        // InteractiveTextField.
        if (!at) {
            return "keyboard-field: no text field " + line.args[0] + " is shown";
        }
        PullTriggerAt(runner, device, *at);
        bool secret = false;
        const std::string name = ActiveFieldName(device, secret);
        // Success is read from the manager after the pull, and the log names the field that is
        // active then, not the path that was given.
        if (name == kNoField) {
            return "keyboard-field: pointing at " + line.args[0] +
                   " opened no keyboard (the programme's rig points once the room has loaded)";
        }
        SayKeyboard("open on " + name);
        return std::nullopt;
    };
    runner.Register("keyboard-field", std::move(field));

    // A user looks down at the keys to type, the form still in view above them, and up again.
    ScriptRunner::Command look;
    look.minArgs = 0;
    look.maxArgs = 1;
    look.usage = "keyboard-look [off]";
    look.check = [](const ScriptLine& line) -> std::optional<std::string> {
        if (line.args.empty() || line.args[0] == "off") {
            return std::nullopt;
        }
        return std::string("usage: keyboard-look [off]");
    };
    look.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Of(device);
        std::optional<platform::TrackedPose>* before = nullptr;
        std::optional<glm::vec3> at;
        device.Run([&] {
            // Get names no device, so it is called inside device.Run; the pointer then gives the
            // code below access to this device's saved pose.
            before = &gHeadBeforeLooking.Get();
            // A quarter of the panel's height, in its own units: a height of 400 gives a point 100
            // above its origin, which TransformPoint turns into a world position.
            if (Keyboard* panel = OpenPanel()) {
                // The top of the keys, a little above their middle.
                at = panel->entity()->TransformPoint(
                    {0.0f, panel->GetComponent<platform::ui::RectTransform>()->Size().y / 4, 0.0f});
            }
        });
        // Looking up works without an open keyboard, since the panel may have closed meanwhile.
        // With no saved pose the head is left where it is.
        if (!line.args.empty()) {
            if (*before) {
                headset.SetHeadPose(**before);
                before->reset();
            }
            SayKeyboard("looks up from the keys");
            return std::nullopt;
        }
        if (!at) {
            return std::string("keyboard-look: no keyboard is open");
        }
        // A second look down keeps the first saved pose; otherwise `off` would return the head to
        // a pose that already faces the keys.
        if (!*before) {
            *before = headset.HeadPose();
        }
        headset.Look(*at);  // the picture is the first rig's camera's
        SayKeyboard("looks down at the keys");
        return std::nullopt;
    };
    runner.Register("keyboard-look", std::move(look));
}

}  // namespace tessel::runner
