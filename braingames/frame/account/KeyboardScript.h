#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

// The account panel's on-screen keyboard: a field button chooses the fields the keys type into.
// Plain fields may type together (the reset e-mail with the login e-mail, the login e-mail with the
// user name), but a password field always types alone, so a password never lands in a shown field.
class KeyboardScript : public platform::Behaviour {
public:
    platform::Ref<platform::ui::InputField> emailTextField;
    platform::Ref<platform::ui::InputField> passTextField1;
    platform::Ref<platform::ui::InputField> usernameTextFieldReg;
    platform::Ref<platform::ui::InputField> emailTextFieldReg;
    platform::Ref<platform::ui::InputField> passTextFieldReg;
    platform::Ref<platform::ui::InputField> confirmPassTextFieldReg;
    platform::Ref<platform::ui::InputField> emailTextFieldReset;
    platform::Ref<platform::Entity> EngLayoutSml;
    platform::Ref<platform::Entity> EngLayoutBig;
    platform::Ref<platform::Entity> SymbLayout;
    platform::Ref<platform::ui::Text> emailPlc;
    platform::Ref<platform::ui::Text> passBtnPlc;
    platform::Ref<platform::ui::Text> usernameBtnPlcReg;
    platform::Ref<platform::ui::Text> emailBtnPlcReg;
    platform::Ref<platform::ui::Text> passBtnPlcReg;
    platform::Ref<platform::ui::Text> confirmPassPlcReg;
    platform::Ref<platform::ui::Text> emailBtnPlcReset;
    bool email = false;
    bool pass = false;
    bool usernameReg = false;
    bool emailReg = false;
    bool passReg = false;
    bool confirmPassReg = false;
    bool emailReset = false;

    void EmailBtn();
    void PassBtn();
    void usernamebtnReg();
    void emailbtnReg();
    void passbtnReg();
    void confirmpassbtnReg();
    void EmailBtnReset();
    // Types a key's text into every chosen field.
    void alphabetFunction(const std::string& text);
    // Removes the last character of every chosen field.
    void BackSpace();
    void ShowLayout(platform::Entity* layout);
    void CloseAllLayouts();

protected:
    void Awake() override;

private:
    // Every target field with its flag, in typing order.
    template <typename F>
    void ForEachTarget(F&& visit);
    void ChooseOnly(bool& flag);
    void ClearPasswordFlags();
};

}  // namespace tessel
