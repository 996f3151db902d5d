/*
 * Returns the account panel's forms to their empty state, each field blanked together with its own
 * prompt, and marks the account client as used by a guest.
 */
#include "braingames/frame/account/WebManager.h"

#include "braingames/frame/account/Web.h"
#include "braingames/frame/account/WebPanelManager.h"

namespace tessel {

void EmptyField(const platform::Ref<platform::ui::InputField>& field,
                const platform::Ref<platform::ui::Text>& prompt, const char* text) {
    if (field) {
        field->SetText("");
    }
    if (prompt) {
        prompt->SetText(text);
    }
}

void WebManager::Back() {
    EmptyField(loginemailIF, loginemailPlc, kEmailPrompt);
    EmptyField(loginpassIF, loginpassPlc, kLoginPasswordPrompt);
}

void WebManager::ResetBack() {
    Back();
    EmptyField(resetIF, resetPlc, kEmailPrompt);
}

void WebManager::Clear() {
    EmptyField(usernameIF, usernameBtnPlcReg, kUserNamePrompt);
    EmptyField(emailIF, emailBtnPlcReg, kEmailPrompt);
    EmptyField(passIF, passBtnPlcReg, kPasswordPrompt);
    EmptyField(confirmTF, confirmPassPlcReg, kConfirmationPrompt);
    EmptyField(resetIF, resetPlc, kEmailPrompt);
}

void WebManager::GuestMode() {
    // With no Main or client nothing is recorded. The flag changes no page by itself; the panel
    // manager reads it at its next refresh.
    if (Web* web = AccountWeb()) {
        web->guest = true;
    }
}

}  // namespace tessel
