/*
 * Drives the engine's input field from the in-scene keyboard and looks after the placeholder
 * around it. Select hands this field to the keyboard manager and clears the placeholder; the
 * manager then edits through AddText and RemoveChar. When editing ends with no text, OnEndEdit
 * puts back the kept placeholder words. Those words are refreshed from the placeholder on waking,
 * on enabling and on a locale change, and from its localized label whenever that reports a text
 * that is not empty.
 */
#include "training/platform/keyboard/InteractiveTextField.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/ui/Utf8.h"
#include "training/platform/audio/SFX.h"
#include "training/platform/keyboard/KeyboardKey.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizedLabel.h"
#include "training/platform/ui/UIKit.h"

namespace Mindloft::UI {

namespace utf8 = platform::ui::utf8;
using ContentType = platform::ui::InputField::ContentType;
using Localization::LocaleManager;

void InteractiveTextField::Awake() {
    _keyboardManager = platform::Ref<KeyboardManager>(platform::FindFirst<KeyboardManager>());
    if (platform::ui::Text* placeholder = Placeholder()) {
        _placeholderLabel =
            platform::Ref<LocalizedLabel>(placeholder->entity()->GetComponent<LocalizedLabel>());
    }
    // A locale change may reach the field before its placeholder's label: the words are kept again
    // once the label shows the new ones.
    if (_placeholderLabel) {
        _placeholderLabel->TextUpdated.Add(
            [this](LocalizedLabel*, const std::string& shown) {
                // An empty text must not replace the kept words, or OnEndEdit would have nothing
                // to put back.
                if (!shown.empty()) {
                    _placeholderText = shown;
                }
            },
            this);
    }
    if (platform::ui::InputField* input = InputField()) {
        input->onEndEdit.Add([this](const std::string& text) { OnEndEdit(text); }, this);
    }
    RecordPlaceholderText();
}

void InteractiveTextField::OnEnable() {
    // The locale listener is only attached between enable and disable, so words that changed in
    // the meantime are picked up here.
    RecordPlaceholderText();
    m_LocaleToken = LocaleManager::LocaleChanged().Add(
        [this](const Localization::LocaleConfig&, int32_t) { RecordPlaceholderText(); }, this);
}

void InteractiveTextField::OnDisable() {
    LocaleManager::LocaleChanged().Remove(m_LocaleToken);
}

platform::ui::InputField* InteractiveTextField::InputField() const {
    // Looked up on first use and then cached, so callers may ask before Awake has run. While none
    // is found the result is null and the next call looks again.
    if (!_inputField) {
        _inputField =
            platform::Ref<platform::ui::InputField>(entity()->GetComponent<platform::ui::InputField>());
    }
    return _inputField.Get();
}

platform::ui::Text* InteractiveTextField::Placeholder() const {
    if (!_placeholder) {
        if (platform::ui::InputField* input = InputField()) {
            // A placeholder graphic that is not a text gives null here, and the callers then leave
            // it alone.
            _placeholder =
                platform::Ref<platform::ui::Text>(dynamic_cast<platform::ui::Text*>(input->Placeholder()));
        }
    }
    return _placeholder.Get();
}

Keyboard::KeyboardType InteractiveTextField::KeyboardType() const {
    const platform::ui::InputField* input = InputField();
    // Only integer content asks for the numeric panel. A field without an input field gets the
    // full one.
    return input && input->GetContentType() == ContentType::IntegerNumber ? Keyboard::KeyboardType::Numeric
                                                                          : Keyboard::KeyboardType::Full;
}

std::string InteractiveTextField::Text() const {
    platform::ui::InputField* input = InputField();
    return input ? input->GetText() : std::string();
}

void InteractiveTextField::SetText(const std::string& text) {
    if (platform::ui::InputField* input = InputField()) {
        input->SetText(text);
    }
}

int32_t InteractiveTextField::LengthOf(const std::string& text) {
    int32_t units = 0;
    for (size_t offset : utf8::CodePointOffsets(text)) {
        // Code points above 0xFFFF take a surrogate pair in UTF-16. The letter a followed by
        // U+1F600 counts 1 + 2 = 3, although it is two characters and five bytes of UTF-8.
        units += utf8::Decode(text, offset) > 0xFFFF ? 2 : 1;
    }
    return units;
}

bool InteractiveTextField::IsValid() const {
    const std::string text = Text();
    const int32_t length = LengthOf(text);
    // The limits are inclusive and independent of _notEmpty: with _minChars 2 an empty text fails
    // even when _notEmpty is false, because 0 < 2. With _maxChars 4, a length of 4 passes and 5
    // fails.
    if (_notEmpty && text.empty()) {
        return false;
    }
    if (_minChars != kNoLimit && length < _minChars) {
        return false;
    }
    return _maxChars == kNoLimit || length <= _maxChars;
}

KeyboardManager* InteractiveTextField::Manager() {
    // Awake may have found no manager yet, so the search is repeated until one turns up.
    if (!_keyboardManager) {
        _keyboardManager = platform::Ref<KeyboardManager>(platform::FindFirst<KeyboardManager>());
    }
    return _keyboardManager.Get();
}

void InteractiveTextField::Select() {
    if (KeyboardManager* manager = Manager()) {
        manager->Open(this);
    }
    if (platform::ui::Text* placeholder = Placeholder()) {
        placeholder->SetText("");
    }
    RefreshPlaceholderLabel();
    PlayUISound(Audio::SFX::UI::Click);
}

void InteractiveTextField::AddText(const KeyboardKey& key) {
    // A key without a label types nothing.
    if (platform::ui::Text* label = key.Label()) {
        AddText(label->GetText());
    }
}

void InteractiveTextField::AddText(const std::string& text) {
    platform::ui::InputField* input = InputField();
    if (!input) {
        return;
    }
    // The text goes on the end even when the caret stands elsewhere, which is why the caret is
    // moved there afterwards.
    input->SetText(input->GetText() + text);
    input->MoveTextEnd(false);
    input->ForceLabelUpdate();
}

void InteractiveTextField::RemoveChar() {
    platform::ui::InputField* input = InputField();
    // The check for an empty text also protects the Length - 1 below from going under zero.
    if (!input || input->GetText().empty()) {
        return;
    }
    const std::string& text = input->GetText();
    const int anchor = input->SelectionAnchorPosition();
    const int focus = input->SelectionFocusPosition();
    if (anchor == focus) {
        // Cutting by characters instead of bytes keeps a multi-byte character whole: "abc" has
        // length 3, so characters 0 to 2 stay and "ab" is left.
        input->SetText(utf8::Substring(text, 0, utf8::Length(text) - 1));
        input->MoveTextEnd(false);
    } else {
        // The anchor lies after the focus when the selection was made backwards, hence min and
        // max. In "abcde" with anchor 4 and focus 1, from is 1 and to is 4, which leaves "ae" with
        // the caret at 1.
        const size_t from = static_cast<size_t>(std::min(anchor, focus));
        const size_t to = static_cast<size_t>(std::max(anchor, focus));
        input->SetText(utf8::Substring(text, 0, from) + utf8::Substring(text, to));
        input->SetCaretPosition(static_cast<int>(from));
    }
    input->ForceLabelUpdate();
}

void InteractiveTextField::HideInput() {
    if (platform::ui::InputField* input = InputField()) {
        input->SetContentType(ContentType::Password);
        input->ForceLabelUpdate();
    }
}

void InteractiveTextField::RevealInput() {
    if (platform::ui::InputField* input = InputField()) {
        // The content type itself holds the state: Password turns to Standard, and whatever else
        // it was turns to Password.
        const bool masked = input->GetContentType() == ContentType::Password;
        input->SetContentType(masked ? ContentType::Standard : ContentType::Password);
        input->ForceLabelUpdate();
    }
}

void InteractiveTextField::OnPointerDown(platform::events::PointerEventData&) {
    Select();
}

void InteractiveTextField::SetPlaceholderText(const std::string& text) {
    if (platform::ui::Text* placeholder = Placeholder()) {
        placeholder->SetText(text);
    }
    // Kept even when there is no placeholder to show it, and even when empty, unlike in
    // RecordPlaceholderText.
    _placeholderText = text;
}

// A placeholder cleared for editing holds no words to put back.
void InteractiveTextField::RecordPlaceholderText() {
    if (platform::ui::Text* placeholder = Placeholder(); placeholder && !placeholder->GetText().empty()) {
        _placeholderText = placeholder->GetText();
    }
}

void InteractiveTextField::RefreshPlaceholderLabel() {
    if (_placeholderLabel) {
        _placeholderLabel->UpdateLabel();
    }
}

void InteractiveTextField::OnEndEdit(const std::string& text) {
    if (!text.empty()) {
        return;
    }
    if (platform::ui::Text* placeholder = Placeholder()) {
        // The kept words go back before the label is asked to update, so a placeholder without a
        // localized label gets its words back too.
        placeholder->SetText(_placeholderText);
    }
    RefreshPlaceholderLabel();
}

}  // namespace Mindloft::UI
