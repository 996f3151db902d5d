#pragma once

namespace platform {
class Entity;
}

namespace Mindloft::UI {
class KeyboardManager;
}

namespace tessel::scenes {

// The training forms' keyboard: an object "Keyboard" under `parent` (a canvas of the training screens'
// scale) with the keyboard manager and its two panels below the screens, "FullKeyboard" (digits,
// letters that shift, a second set of symbols, "@" and "." always at hand, space, backspace, enter,
// close) and "NumericKeyboard" (digits, backspace, enter, close). Keys are large and in the kit's button
// colours; key objects are named after what they type ("Key a", "Key Space", "Key Backspace").
Mindloft::UI::KeyboardManager* BuildKeyboardPanels(platform::Entity* parent);

}  // namespace tessel::scenes
