#include "training/platform/keyboard/KeyboardManager.h"

#include "platform/events/EventSystem.h"
#include "platform/ui/InputField.h"
#include "training/platform/keyboard/InteractiveTextField.h"

namespace Mindloft::UI {

void KeyboardManager::Open(InteractiveTextField* field) {
    if (m_Open) {
        CloseKeyboard();
    }
    m_Open = true;
    SetActiveInput(field);
}

void KeyboardManager::CloseKeyboard() {
    SetActiveInput(nullptr);
    m_Open = false;
}

void KeyboardManager::SetActiveInput(InteractiveTextField* field) {
    if (m_ActiveInput.Get() == field) {
        return;
    }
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
    if (field) {
        if (platform::ui::InputField* input = field->InputField()) {
            input->ActivateInputField();
        }
        m_LastActiveInput = platform::Ref<InteractiveTextField>(field);
    }
}

void KeyboardManager::PressEnter() {
    if (Submit) {
        Submit(this);
    }
}

}  // namespace Mindloft::UI
