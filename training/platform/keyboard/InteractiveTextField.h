#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "training/platform/keyboard/Keyboard.h"
#include "training/platform/localization/LocaleConfig.h"

namespace Mindloft::UI {

class KeyboardKey;
class KeyboardManager;
class LocalizedLabel;

// A text field typed into through the in-scene keyboard, over the engine's input field on the same
// object. Selecting it (a pointer press on the field) opens the keyboard that suits it. It knows
// whether its text is a valid answer, and keeps its placeholder's words to put them back when the
// user leaves it empty.
class InteractiveTextField : public platform::Behaviour, public platform::events::PointerDownHandler {
public:
    static constexpr int32_t kNoLimit = -1;

    // Set in the scene.
    bool _notEmpty = false;
    bool _ignoreKeyboardExtension = false;
    int32_t _minChars = kNoLimit;
    int32_t _maxChars = kNoLimit;

    // The input field on the same object.
    platform::ui::InputField* InputField() const;
    // The input field's placeholder text.
    platform::ui::Text* Placeholder() const;
    Keyboard::KeyboardType KeyboardType() const;
    // Empty without an input field.
    std::string Text() const;
    void SetText(const std::string& text);
    // The text's length in 16-bit text units: a character beyond the basic plane counts two.
    static int32_t LengthOf(const std::string& text);
    bool IsValid() const;
    bool IsKeyboardExtensionAllowed() const { return !_ignoreKeyboardExtension; }
    // The placeholder's words as last seen.
    const std::string& PlaceholderText() const { return _placeholderText; }
    // New words for the placeholder, kept to be put back.
    void SetPlaceholderText(const std::string& text);

    // Opens the keyboard for this field.
    void Select();
    // Appends the key's label, or a text, and puts the caret at the end.
    void AddText(const KeyboardKey& key);
    void AddText(const std::string& text);
    // Without a selection the last character goes, wherever the caret is; with one, the selection.
    void RemoveChar();
    // Toggles between masked and plain text.
    void RevealInput();
    // Masks the text again (password content).
    void HideInput();

    void OnPointerDown(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    KeyboardManager* Manager();
    void RecordPlaceholderText();
    void OnEndEdit(const std::string& text);
    void RefreshPlaceholderLabel();

    platform::Ref<KeyboardManager> _keyboardManager;
    mutable platform::Ref<platform::ui::InputField> _inputField;
    mutable platform::Ref<platform::ui::Text> _placeholder;
    platform::Ref<LocalizedLabel> _placeholderLabel;
    std::string _placeholderText;
    platform::EventToken m_LocaleToken = 0;
};

}  // namespace Mindloft::UI
