#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform::ui {

enum class InputKey : int32_t { Backspace, Delete, Left, Right, Home, End, Return, Escape, SelectAll };

// A one-line (or multi-line) text entry. Positions (caret, selection anchor and focus) count code
// points. Typed text is checked against the content type and the character limit; a password is
// shown as asterisks. Focus comes from a pointer press or ActivateInputField; ending the edit
// (Return, Escape, deactivation, losing the selection) raises onEndEdit.
class InputField : public Selectable,
                   public events::PointerClickHandler,
                   public events::UpdateSelectedHandler,
                   public events::SubmitHandler {
public:
    enum class ContentType : int32_t {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    ContentType GetContentType() const { return m_ContentType; }
    void SetContentType(ContentType type);
    // 0: no limit.
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);
    bool ReadOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool readOnly) { m_ReadOnly = readOnly; }
    bool MultiLine() const { return m_MultiLine; }
    void SetMultiLine(bool multiLine) { m_MultiLine = multiLine; }
    Text* TextComponent() const { return m_TextComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return m_Placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    Color caretColor = Color(0.196f, 0.196f, 0.196f, 1);
    Color selectionColor = Color(0.659f, 0.808f, 1, 0.753f);

    int CaretPosition() const { return m_SelectionFocus; }
    void SetCaretPosition(int position);
    int SelectionAnchorPosition() const { return m_SelectionAnchor; }
    void SetSelectionAnchorPosition(int position);
    int SelectionFocusPosition() const { return m_SelectionFocus; }
    void SetSelectionFocusPosition(int position);
    void MoveTextEnd(bool shift);
    void MoveTextStart(bool shift);

    bool IsFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Input while focused: text as typed, and editing keys.
    void InsertText(const std::string& typed);
    void ProcessKey(InputKey key);

    // What the text component shows (asterisks for passwords).
    std::string DisplayText() const;
    void ForceLabelUpdate();

    void OnPointerDown(events::PointerEventData& eventData) override;
    void OnPointerClick(events::PointerEventData& eventData) override;
    void OnUpdateSelected(events::BaseEventData& eventData) override;
    void OnSubmit(events::BaseEventData& eventData) override;
    void OnDeselect(events::BaseEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    bool Accepts(char32_t c, const std::string& before, int position) const;
    void Replace(int from, int to, const std::string& inserted);
    void ChangeText(std::string text, bool notify);
    int Length() const;
    void ClampPositions();

    std::string m_Text;
    ContentType m_ContentType = ContentType::Standard;
    int m_CharacterLimit = 0;
    bool m_ReadOnly = false;
    bool m_MultiLine = false;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    int m_SelectionAnchor = 0;
    int m_SelectionFocus = 0;
    bool m_Focused = false;
};

}  // namespace platform::ui
