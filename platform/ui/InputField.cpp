/*
 * Holds the editable text and its selection, filters what is typed and keeps the label and
 * placeholder in step. Typed text goes from InsertText through Accepts to Replace, and the
 * deleting keys go from ProcessKey to Replace; Replace ends in ChangeText, which cuts to the
 * limit, stores, redraws and notifies. The selection is an anchor and a focus, equal when nothing
 * is selected, with the focus doubling as the caret. Typing and keys have an effect only between
 * ActivateInputField and DeactivateInputField.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/events/EventSystem.h"
#include "platform/text/Utf8Encoding.h"
#include "platform/ui/Utf8.h"

namespace platform::ui {
namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// Counts code points, not bytes, so a two-byte "é" adds 1; the selection positions use the same
// unit.
int InputField::Length() const {
    return static_cast<int>(utf8::Length(m_Text));
}

// Needed whenever the text may have shrunk or a position comes from a caller: with 3 characters
// left, a focus of 7 becomes 3 and one of -1 becomes 0.
void InputField::ClampPositions() {
    m_SelectionAnchor = std::clamp(m_SelectionAnchor, 0, Length());
    m_SelectionFocus = std::clamp(m_SelectionFocus, 0, Length());
}

void InputField::SetText(const std::string& text) {
    ChangeText(text, true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    ChangeText(text, false);
}

// The text is a copy, so SetCharacterLimit can pass m_Text itself and the cut below still compares
// against the untouched member. Text that is too long is cut, not refused: limit 3 turns "hello"
// into "hel". The content type is not checked on this path, so SetText can put letters into an
// integer field.
void InputField::ChangeText(std::string text, bool notify) {
    if (m_CharacterLimit > 0 && static_cast<int>(utf8::Length(text)) > m_CharacterLimit) {
        text = utf8::Substring(text, 0, static_cast<size_t>(m_CharacterLimit));
    }
    // Unchanged text raises no event, which also stops the recursion when an onValueChanged
    // handler writes the same text back.
    if (text == m_Text) {
        return;
    }
    m_Text = std::move(text);
    ClampPositions();
    ForceLabelUpdate();
    // Notifying comes last, so a handler sees the new text, clamped positions and an updated
    // label.
    if (notify) {
        onValueChanged.Invoke(m_Text);
    }
}

void InputField::SetContentType(ContentType type) {
    m_ContentType = type;
    ForceLabelUpdate();
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, meaning none. Passing the current text through ChangeText
    // applies a lower limit at once, with a notification if anything was cut.
    m_CharacterLimit = std::max(limit, 0);
    ChangeText(m_Text, true);
}

void InputField::SetTextComponent(Text* text) {
    m_TextComponent = text;
    ForceLabelUpdate();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_Placeholder = placeholder;
    ForceLabelUpdate();
}

void InputField::SetCaretPosition(int position) {
    m_SelectionAnchor = m_SelectionFocus = position;
    ClampPositions();
}

void InputField::SetSelectionAnchorPosition(int position) {
    m_SelectionAnchor = position;
    ClampPositions();
}

void InputField::SetSelectionFocusPosition(int position) {
    m_SelectionFocus = position;
    ClampPositions();
}

void InputField::MoveTextEnd(bool shift) {
    m_SelectionFocus = Length();
    if (!shift) {
        m_SelectionAnchor = m_SelectionFocus;
    }
}

void InputField::MoveTextStart(bool shift) {
    m_SelectionFocus = 0;
    if (!shift) {
        m_SelectionAnchor = 0;
    }
}

void InputField::ActivateInputField() {
    // An already focused field is left alone, so the click that follows a press does not throw the
    // caret to the end a second time.
    if (!IsActiveAndEnabled() || m_Focused) {
        return;
    }
    m_Focused = true;
    MoveTextEnd(false);
    ForceLabelUpdate();
}

void InputField::DeactivateInputField() {
    if (!m_Focused) {
        return;
    }
    // Cleared before onEndEdit is raised: a handler that deactivates or disables the field again
    // then returns at the check above, and the event is not repeated.
    m_Focused = false;
    m_SelectionAnchor = m_SelectionFocus;
    ForceLabelUpdate();
    onEndEdit.Invoke(m_Text);
}

// Judges one typed character. The before argument holds the text ahead of it, including characters
// already accepted from the same input, so "1.2.3" typed into an empty decimal field loses its
// second dot and becomes "1.23".
bool InputField::Accepts(char32_t c, const std::string& before, int position) const {
    switch (m_ContentType) {
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && position == 0 && before.find('-') == std::string::npos);
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && position == 0 && before.find('-') == std::string::npos) ||
                   ((c == '.' || c == ',') && before.find_first_of(".,") == std::string::npos);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            // Code points from 0x80 up all pass, which lets accented and non-Latin letters in;
            // below that only letters, space, apostrophe and hyphen do.
            return c != '\n' && !IsDigit(c) &&
                   (c >= 0x80 || IsAsciiLetter(c) || c == ' ' || c == '\'' || c == '-');
        case ContentType::EmailAddress:
            return c > ' ' && c != '\n' && (c != '@' || before.find('@') == std::string::npos);
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
        case ContentType::Custom:
            return c != '\n' || m_MultiLine;
    }
    return true;
}

// Swaps the code points in [from, to) for the inserted text; an empty range is a plain insertion,
// an empty string a deletion.
void InputField::Replace(int from, int to, const std::string& inserted) {
    std::string text = utf8::Substring(m_Text, 0, static_cast<size_t>(from)) + inserted +
                       utf8::Substring(m_Text, static_cast<size_t>(to));
    int caret = from + static_cast<int>(utf8::Length(inserted));
    ChangeText(text, true);
    // Set after the text, because the caret is clamped to the current length: adding "c" to "ab"
    // needs caret 3, which the old text would cut to 2.
    SetCaretPosition(caret);
}

void InputField::InsertText(const std::string& typed) {
    if (!m_Focused || m_ReadOnly) {
        return;
    }
    int from = std::min(m_SelectionAnchor, m_SelectionFocus);
    int to = std::max(m_SelectionAnchor, m_SelectionFocus);
    // The selected part is about to be replaced and gives its room back: limit 5, length 4 and 2
    // selected leave 5 - (4 - 2) = 3.
    int room = m_CharacterLimit > 0 ? m_CharacterLimit - (Length() - (to - from)) : 1 << 30;
    std::string accepted;
    std::string before = utf8::Substring(m_Text, 0, static_cast<size_t>(from));
    for (size_t offset : utf8::CodePointOffsets(typed)) {
        if (room <= 0) {
            break;
        }
        char32_t c = utf8::Decode(typed, offset);
        // A refused character is skipped and uses no room, so "a1b2" typed into a Pin field enters
        // "12".
        if (Accepts(c, before + accepted, from + static_cast<int>(utf8::Length(accepted)))) {
            platform::text::AppendUtf8(accepted, c);
            --room;
        }
    }
    if (!accepted.empty() || from != to) {
        Replace(from, to, accepted);
    }
}

void InputField::ProcessKey(InputKey key) {
    if (!m_Focused) {
        return;
    }
    int from = std::min(m_SelectionAnchor, m_SelectionFocus);
    int to = std::max(m_SelectionAnchor, m_SelectionFocus);
    switch (key) {
        case InputKey::Backspace:
            if (m_ReadOnly) {
                return;
            }
            if (from != to) {
                Replace(from, to, "");
            } else if (from > 0) {
                Replace(from - 1, from, "");
            }
            break;
        case InputKey::Delete:
            if (m_ReadOnly) {
                return;
            }
            if (from != to) {
                Replace(from, to, "");
            } else if (from < Length()) {
                Replace(from, from + 1, "");
            }
            break;
        case InputKey::Left:
            // With a selection, an arrow only collapses it to that side. Otherwise it steps by one
            // and relies on SetCaretPosition to clamp -1 at the start, or one past the end.
            SetCaretPosition(from != to ? from : from - 1);
            break;
        case InputKey::Right:
            SetCaretPosition(from != to ? to : to + 1);
            break;
        case InputKey::Home:
            MoveTextStart(false);
            break;
        case InputKey::End:
            MoveTextEnd(false);
            break;
        case InputKey::SelectAll:
            m_SelectionAnchor = 0;
            m_SelectionFocus = Length();
            break;
        case InputKey::Return:
            if (m_MultiLine) {
                // The newline still goes through InsertText, so a read-only field ignores it and a
                // numeric one refuses it even when multi-line.
                InsertText("\n");
                return;
            }
            // Submitting comes before ending the edit, so onSubmit handlers run while the field is
            // still focused and onEndEdit follows.
            onSubmit.Invoke(m_Text);
            DeactivateInputField();
            break;
        case InputKey::Escape:
            DeactivateInputField();
            break;
    }
}

std::string InputField::DisplayText() const {
    if (m_ContentType == ContentType::Password || m_ContentType == ContentType::Pin) {
        // One asterisk per code point, so caret positions fit the mask as they fit the text.
        return std::string(utf8::Length(m_Text), '*');
    }
    return m_Text;
}

void InputField::ForceLabelUpdate() {
    if (Text* text = m_TextComponent.Get()) {
        text->SetText(DisplayText());
    }
    if (Graphic* placeholder = m_Placeholder.Get()) {
        // The placeholder depends on emptiness, not focus: it stays visible in a focused field
        // until something is entered.
        placeholder->SetEnabled(m_Text.empty());
    }
}

void InputField::OnPointerDown(events::PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) {
        ActivateInputField();
    }
}

void InputField::OnPointerClick(events::PointerEventData&) {
    if (IsInteractable()) {
        ActivateInputField();
    }
}

void InputField::OnUpdateSelected(events::BaseEventData&) {}

void InputField::OnSubmit(events::BaseEventData&) {
    if (IsInteractable() && !m_Focused) {
        ActivateInputField();
    }
}

void InputField::OnDeselect(events::BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    // Ends the edit before the base class handles the disabling; a field that was not focused
    // raises nothing.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace platform::ui
