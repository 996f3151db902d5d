#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Mindloft::UI {

class InteractiveTextField;

// The in-scene keyboard of the sign-in and registration forms: which field is typed into, and the one
// handler of the enter key. Opening a field activates its input field; closing deactivates it.
class KeyboardManager : public platform::Behaviour {
public:
    using OnSubmit = std::function<void(KeyboardManager* manager)>;

    // The enter key's single handler: whoever sets it last replaces the previous one.
    OnSubmit Submit;

    InteractiveTextField* ActiveInput() const { return m_ActiveInput.Get(); }
    InteractiveTextField* LastActiveInput() const { return m_LastActiveInput.Get(); }
    bool IsOpen() const { return m_Open; }

    // Opens the keyboard for a field (closing it first when it is open).
    void Open(InteractiveTextField* field);
    void CloseKeyboard();
    void SetActiveInput(InteractiveTextField* field);
    // What the enter key does: calls the Submit handler when one is set.
    void PressEnter();

private:
    platform::Ref<InteractiveTextField> m_ActiveInput;
    platform::Ref<InteractiveTextField> m_LastActiveInput;
    bool m_Open = false;
};

}  // namespace Mindloft::UI
