#pragma once

#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "training/platform/keyboard/KeyboardKey.h"

namespace platform {
class Device;
}

namespace tessel::runner {

class ScriptRunner;

// Points the right controller at a world point and pulls its trigger, as a user presses what is there.
void PullTriggerAt(ScriptRunner& runner, platform::Device& device, const glm::vec3& at);

// Types a text on the training keyboard that is open, as a user does: for each character the right
// controller points at its key and pulls the trigger, pressing the shift key or the symbols key first
// when the key is not showing. Returns an error text when no keyboard is open or no key types a
// character.
std::optional<std::string> TypeThroughKeys(ScriptRunner& runner, platform::Device& device,
                                           const std::string& text);

// Points at and presses the open panel's key of a kind.
std::optional<std::string> PressKeyOfType(ScriptRunner& runner, platform::Device& device,
                                          Mindloft::UI::KeyboardKey::KeyType type);

// Registers the script commands of the training keyboard:
//   keyboard-field PATH    points at a text field (an object path, "Login/Email") and pulls the
//                          trigger, which opens the keyboard on it
//   keyboard TEXT          types the rest of the line through the open keyboard's keys
//   keyboard-key NAME      points at and presses enter, backspace, shift, symbols or close
//   keyboard-look [off]    looks down at the open keys (the form still in view), or back up
void RegisterTrainingKeyboardCommands(ScriptRunner& runner);

}  // namespace tessel::runner
