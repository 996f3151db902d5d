#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "training/platform/keyboard/Keyboard.h"

namespace tessel {
class IKeyboardExtension;
}

namespace Mindloft::UI {

class InteractiveTextField;
class KeyboardKey;
struct ZhChar;

// The in-scene keyboard of the sign-in and registration forms. Opening a field shows the panel that
// suits it (the full one or the numeric one, with the Chinese candidates when the programme speaks
// Chinese) and makes it the field typed into; keys append their labels, backspace erases and repeats
// while held, enter calls the one Submit handler and close hides the keyboard.
class KeyboardManager : public platform::Behaviour {
public:
    using OnSubmit = std::function<void(KeyboardManager* manager)>;

    static constexpr const char* kEraseInvocation = "Erase";

    // Set in the scene.
    platform::Ref<Keyboard> _fullKeyboard;
    platform::Ref<Keyboard> _numericKeyboard;
    float _eraseStartTime = 0.5f;
    float _eraseRate = 0.1f;

    // The enter key's single handler: whoever sets it last replaces the previous one.
    OnSubmit Submit;

    InteractiveTextField* ActiveInput() const { return m_ActiveInput.Get(); }
    InteractiveTextField* LastActiveInput() const { return m_LastActiveInput.Get(); }
    // The last active field's text after the last key, erase or chosen character took effect.
    const std::string& LastActiveInputText() const { return m_LastActiveInputText; }
    Keyboard* ActiveKeyboard() const { return _activeKeyboard.Get(); }
    bool IsOpen() const { return _activeKeyboard != nullptr; }
    bool IsErasing() const { return IsInvoking(kEraseInvocation); }

    // Opens the keyboard for a field (closing it first when it is open).
    void Open(InteractiveTextField* field);
    void CloseKeyboard();
    void SetActiveInput(InteractiveTextField* field);
    // What the enter key does: calls the Submit handler when one is set.
    void PressEnter();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    static bool SpeaksChinese();
    Keyboard* PanelFor(const InteractiveTextField& field) const;
    void BindPanel(Keyboard* panel);
    void BindExtension(tessel::IKeyboardExtension& extension);
    void HideExtension();
    void OnKeyPressed(Keyboard* panel, KeyboardKey* key);
    void OnKeyReleased(Keyboard* panel, KeyboardKey* key);
    void RestoreSelection();
    void RecordCaret();
    void StartEraser();
    void StopEraser();
    void Erase();
    void OnCharSelected(const ZhChar& selected);
    void RecordLastActiveText();

    platform::Ref<InteractiveTextField> m_ActiveInput;
    platform::Ref<InteractiveTextField> m_LastActiveInput;
    std::string m_LastActiveInputText;
    platform::Ref<Keyboard> _activeKeyboard;
    int32_t _caretPosition = -1;
    int32_t _selectionStart = -1;
    int32_t _selectionEnd = -1;
    // The per-frame caret recording runs exactly while a field is active.
    bool m_Tracking = false;
    tessel::IKeyboardExtension* m_BoundExtension = nullptr;
    platform::EventToken m_ExtensionToken = 0;
};

}  // namespace Mindloft::UI
