#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"

namespace Mindloft::UI {

class KeyboardManager;

// A text field typed into through the in-scene keyboard, over the engine's input field on the same
// object. Selecting it (a pointer press on the field) opens the keyboard for it.
class InteractiveTextField : public platform::Behaviour, public platform::events::PointerDownHandler {
public:
    // The input field on the same object.
    platform::ui::InputField* InputField() const;
    // Empty without an input field.
    std::string Text() const;
    void SetText(const std::string& text);
    // Whether the field holds an answer: not empty until the keyboard brings its own rules.
    bool IsValid() const { return !Text().empty(); }

    // Opens the keyboard for this field.
    void Select();
    // Masks the text again (password content).
    void HideInput();
    // Toggles between masked and plain text.
    void RevealInput();

    void OnPointerDown(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    platform::Ref<KeyboardManager> _keyboardManager;
    mutable platform::Ref<platform::ui::InputField> _inputField;
};

}  // namespace Mindloft::UI
