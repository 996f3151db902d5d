/*
 * Links the two key panels and the candidate extension to the text field being typed into. Open
 * shows the panel that suits the field, adds the extension for Chinese, and makes the field the
 * active input. From then on Update records the field's caret and selection while it has focus,
 * and a key that may edit puts them back before it acts. Closing drops the active input but keeps
 * the last field and its text, which a resume writes back.
 */
#include "training/platform/keyboard/KeyboardManager.h"

#include "platform/core/Entity.h"
#include "platform/events/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Utf8.h"
#include "training/platform/audio/SFX.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/keyboard/KeyboardKey.h"
#include "training/platform/keyboard/ZhChar.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/ui/UIKit.h"

namespace Mindloft::UI {

using KeyType = KeyboardKey::KeyType;
using tessel::IKeyboardExtension;
using tessel::Seam;

void KeyboardManager::Awake() {
    BindPanel(_fullKeyboard.Get());
    BindPanel(_numericKeyboard.Get());
    for (Keyboard* panel : {_fullKeyboard.Get(), _numericKeyboard.Get()}) {
        if (panel) {
            panel->Enable(false);
        }
    }
    HideExtension();
    m_Tracking = false;
}

void KeyboardManager::BindPanel(Keyboard* panel) {
    if (!panel) {
        return;
    }
    panel->KeyPressed.Add([this](Keyboard* from, KeyboardKey* key) { OnKeyPressed(from, key); }, this);
    panel->KeyReleased.Add([this](Keyboard* from, KeyboardKey* key) { OnKeyReleased(from, key); }, this);
}

// The extension may install itself after the keyboard woke: it is bound when it is first shown.
void KeyboardManager::BindExtension(IKeyboardExtension& extension) {
    // A second listener on the same extension would run OnCharSelected twice for one choice,
    // erasing and inserting twice.
    if (m_BoundExtension == &extension) {
        return;
    }
    m_BoundExtension = &extension;
    m_ExtensionToken =
        extension.CharSelected().Add([this](const ZhChar& selected) { OnCharSelected(selected); }, this);
}

void KeyboardManager::HideExtension() {
    if (IKeyboardExtension* extension = Seam<IKeyboardExtension>::Find()) {
        extension->Hide();
    }
}

bool KeyboardManager::SpeaksChinese() {
    return Localization::LocaleManager::Current().Language.ISO() == "zh";
}

Keyboard* KeyboardManager::PanelFor(const InteractiveTextField& field) const {
    return field.KeyboardType() == Keyboard::KeyboardType::Numeric ? _numericKeyboard.Get()
                                                                   : _fullKeyboard.Get();
}

void KeyboardManager::Open(InteractiveTextField* field) {
    // Closing the open panel first keeps the full and the numeric one from showing together when
    // the user moves between fields. With a null field, this is all that Open does.
    if (_activeKeyboard) {
        CloseKeyboard();
    }
    if (!field) {
        return;
    }
    if (Keyboard* panel = PanelFor(*field)) {
        _activeKeyboard = platform::Ref<Keyboard>(panel);
        panel->Enable(true);
    }
    if (SpeaksChinese() && field->IsKeyboardExtensionAllowed()) {
        IKeyboardExtension& extension = Seam<IKeyboardExtension>::Get();
        BindExtension(extension);
        extension.Show();
    }
    SetActiveInput(field);
}

void KeyboardManager::CloseKeyboard() {
    SetActiveInput(nullptr);
    HideExtension();
    if (Keyboard* panel = _activeKeyboard.Get()) {
        panel->Enable(false);
    }
    _activeKeyboard = platform::Ref<Keyboard>();
}

void KeyboardManager::SetActiveInput(InteractiveTextField* field) {
    // Selecting the active field again must not reset its recorded caret or stop the eraser.
    if (m_ActiveInput.Get() == field) {
        return;
    }
    // A backspace still held would otherwise go on erasing in the next field.
    StopEraser();
    if (InteractiveTextField* previous = m_ActiveInput.Get()) {
        if (platform::ui::InputField* input = previous->InputField()) {
            input->DeactivateInputField();
            input->SetCaretPosition(0);
        }
        if (auto* events = platform::events::EventSystem::Current()) {
            events->SetSelectedGameObject(nullptr);
        }
    }
    m_ActiveInput = platform::Ref<InteractiveTextField>(field);
    // Positions belong to one field. -1 means none recorded, and RestoreSelection then leaves the
    // caret alone until Update has seen the new field focused.
    _caretPosition = _selectionStart = _selectionEnd = -1;
    m_Tracking = field != nullptr;
    if (field) {
        if (platform::ui::InputField* input = field->InputField()) {
            input->ActivateInputField();
        }
        // Set only for a real field, so closing the keyboard leaves the last one in place for
        // OnApplicationPause.
        m_LastActiveInput = platform::Ref<InteractiveTextField>(field);
        m_LastActiveInputText = field->Text();
    }
}

void KeyboardManager::PressEnter() {
    if (Submit) {
        Submit(this);
    }
}

void KeyboardManager::Update() {
    if (m_Tracking) {
        RecordCaret();
    }
}

void KeyboardManager::RecordCaret() {
    InteractiveTextField* field = m_ActiveInput.Get();
    platform::ui::InputField* input = field ? field->InputField() : nullptr;
    // Without focus the earlier values stay, because they are what RestoreSelection needs after a
    // key press has taken the focus away.
    if (!input || !input->IsFocused()) {
        return;
    }
    _caretPosition = input->CaretPosition();
    _selectionStart = input->SelectionAnchorPosition();
    _selectionEnd = input->SelectionFocusPosition();
}

// Pressing a key took the UI selection away from the field: it is given back, with the caret and the
// selection as they were before the press.
void KeyboardManager::RestoreSelection() {
    // Needs an active field, which the caller checks first; it is used below without a test.
    InteractiveTextField* field = m_ActiveInput.Get();
    if (auto* events = platform::events::EventSystem::Current()) {
        events->SetSelectedGameObject(field->entity());
    }
    platform::ui::InputField* input = field->InputField();
    if (!input || _caretPosition < 0) {
        return;
    }
    input->SetCaretPosition(_caretPosition);
    input->SetSelectionAnchorPosition(_selectionStart);
    input->SetSelectionFocusPosition(_selectionEnd);
}

void KeyboardManager::OnKeyPressed(Keyboard*, KeyboardKey* key) {
    InteractiveTextField* field = m_ActiveInput.Get();
    const KeyType type = key->Type();
    // Enter and Close do not edit, so they leave the selection where it is. Shift and the set
    // switch do restore it, so a selected passage survives them and the next backspace can remove
    // it.
    if (field && type != KeyType::Enter && type != KeyType::Close) {
        RestoreSelection();
    }
    switch (type) {
        case KeyType::Default:
            if (field) {
                field->AddText(*key);
                if (SpeaksChinese() && key->Label()) {
                    // The extension gets the same label the field has just been given, so it can
                    // follow the letters typed.
                    Seam<IKeyboardExtension>::Get().SetText(key->Label()->GetText());
                }
            }
            break;
        case KeyType::Backspace:
            StartEraser();
            break;
        case KeyType::Enter:
            PressEnter();
            break;
        case KeyType::Close:
            CloseKeyboard();
            break;
        case KeyType::Shift:
        case KeyType::SpecialChars:
            break;
    }
    // This works after Close too, since the last field outlives the active one.
    RecordLastActiveText();
}

void KeyboardManager::OnKeyReleased(Keyboard*, KeyboardKey* key) {
    if (key->Type() == KeyType::Backspace) {
        StopEraser();
    }
}

void KeyboardManager::StartEraser() {
    // Cancelling first keeps one repeat running at most. One character goes at once, and the
    // repeats start after _eraseStartTime: a start of 0.5 and a rate of 0.1 would erase at 0, 0.5,
    // 0.6 and so on.
    StopEraser();
    Erase();
    InvokeRepeating(kEraseInvocation, _eraseStartTime, _eraseRate, [this] { Erase(); });
}

void KeyboardManager::StopEraser() {
    CancelInvoke(kEraseInvocation);
}

void KeyboardManager::Erase() {
    if (InteractiveTextField* field = m_ActiveInput.Get()) {
        field->RemoveChar();
    }
    PlayUISound(Audio::SFX::UI::KeyDelete);
    // The extension drops a character along with the field, so that the letters it holds stay in
    // step with the text.
    if (SpeaksChinese()) {
        Seam<IKeyboardExtension>::Get().RemoveChar();
    }
    // Repeated erasures do not pass through OnKeyPressed, so the text is recorded here as well.
    RecordLastActiveText();
}

void KeyboardManager::OnCharSelected(const ZhChar& selected) {
    InteractiveTextField* field = m_ActiveInput.Get();
    if (!field) {
        return;
    }
    // The chosen character replaces the letters typed for it, which are expected at the end of the
    // text. With no selection, a Pinyin of "ni" has length 2, so two removals turn "ok ni" into
    // "ok " before the character is added.
    const size_t letters = platform::ui::utf8::Length(selected.Pinyin);
    for (size_t i = 0; i < letters; ++i) {
        field->RemoveChar();
    }
    field->AddText(selected.Char);
    RecordLastActiveText();
}

// Kept after every change, so that a resume puts back exactly what was typed.
void KeyboardManager::RecordLastActiveText() {
    if (InteractiveTextField* last = m_LastActiveInput.Get()) {
        m_LastActiveInputText = last->Text();
    }
}

void KeyboardManager::OnApplicationPause(bool paused) {
    InteractiveTextField* last = m_LastActiveInput.Get();
    // Only a resume does anything, and only once some field has been active.
    if (paused || !last) {
        return;
    }
    // Copied first, because SetActiveInput overwrites m_LastActiveInputText with whatever the
    // field holds now, and the typed text would be lost.
    const std::string text = m_LastActiveInputText;
    SetActiveInput(last);
    last->SetText(text);
    // The field was made active just to put its text back, so the resume ends with the keyboard
    // closed and no active input.
    CloseKeyboard();
}

}  // namespace Mindloft::UI
