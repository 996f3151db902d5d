#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace tessel {

// The texts of the account panel: the message, the greeting and the forms' fields with their prompts.
class WebManager : public platform::Behaviour {
public:
    static constexpr const char* kEmailPrompt = "Enter Email...";
    static constexpr const char* kLoginPasswordPrompt = "Enter Password";
    static constexpr const char* kUserNamePrompt = "Enter Username...";
    static constexpr const char* kPasswordPrompt = "Enter Password...";
    static constexpr const char* kConfirmationPrompt = "Confirm Password...";

    platform::Ref<platform::ui::Text> messageText;
    platform::Ref<platform::ui::Text> userName;
    platform::Ref<platform::ui::InputField> loginemailIF;
    platform::Ref<platform::ui::InputField> loginpassIF;
    platform::Ref<platform::ui::InputField> usernameIF;
    platform::Ref<platform::ui::InputField> emailIF;
    platform::Ref<platform::ui::InputField> passIF;
    platform::Ref<platform::ui::InputField> confirmTF;
    platform::Ref<platform::ui::InputField> resetIF;
    platform::Ref<platform::ui::Text> loginemailPlc;
    platform::Ref<platform::ui::Text> loginpassPlc;
    platform::Ref<platform::ui::Text> usernameBtnPlcReg;
    platform::Ref<platform::ui::Text> emailBtnPlcReg;
    platform::Ref<platform::ui::Text> passBtnPlcReg;
    platform::Ref<platform::ui::Text> confirmPassPlcReg;
    platform::Ref<platform::ui::Text> resetPlc;

    // The scene's text holder once it has started, or none.
    static WebManager* Instance() { return s_Instance->Get(); }

    // Empties the login fields.
    void Back();
    // Empties the login fields and the reset field.
    void ResetBack();
    // Empties the registration fields and the reset field.
    void Clear();
    void GuestMode();
    void TrackAndDate() {}
    void Logout() {}

protected:
    // Set on waking too, so that the panel manager's first refresh finds the greeting.
    void Awake() override { s_Instance = platform::Ref<WebManager>(this); }
    void Start() override { s_Instance = platform::Ref<WebManager>(this); }

private:
    static inline platform::PerDevice<platform::Ref<WebManager>> s_Instance;
};

// Empties a field and shows its prompt; either may be left out of the scene.
void EmptyField(const platform::Ref<platform::ui::InputField>& field,
                const platform::Ref<platform::ui::Text>& prompt, const char* text);

}  // namespace tessel
