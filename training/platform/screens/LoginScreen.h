#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Toggle.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/screens/ErrorLabel.h"
#include "training/platform/screens/LoadingScreen.h"

namespace tessel {

// E-mail and password typed on the in-scene keyboard, then the backend login and the user's record.
// Mistakes and failures show on the form's error line, never in a dialog; a good login stores the
// e-mail as "username" (which pre-fills the form next time) and the user's names, then raises
// UserLoggedIn.
class LoginScreen : public platform::Behaviour {
public:
    using ScreenEvent = std::function<void(LoginScreen* screen)>;

    // Set in the scene.
    platform::Ref<Mindloft::UI::InteractiveTextField> _inputUsername;
    platform::Ref<Mindloft::UI::InteractiveTextField> _inputPassword;
    platform::Ref<ErrorLabel> _labelError;
    platform::Ref<Onboarding::LoadingScreen> _loadingScreen;
    platform::Ref<platform::ui::Toggle> _togglePassword;
    platform::Ref<Mindloft::UI::InteractiveTextField> _textFieldPassword;

    // Single handlers: setting one replaces the previous one.
    ScreenEvent UserLoggedIn;
    ScreenEvent Back;

    std::string Username() const;
    void SetUsername(const std::string& text);
    std::string Password() const;
    void SetPassword(const std::string& text);

    void Enable(bool enable);
    // Bound to the buttons.
    void UI_ButtonLogin_Click() { Submit(); }
    void UI_ButtonBack_Click();

protected:
    void Start() override;

private:
    Mindloft::UI::KeyboardManager* Keyboard();
    void TakeKeyboardSubmit();
    void OnKeyboardSubmit(Mindloft::UI::KeyboardManager* manager);
    void Submit();
    void OnLogin(const Mindloft::REST::RestService::RequestPtr& request, bool signedIn);
    void OnUser(const Mindloft::REST::RestService::RequestPtr& request,
                const std::optional<Mindloft::REST::Data::User>& user);
    void ShowFailure(const Mindloft::REST::RestService::RequestPtr& request);
    void ShowError(const char* key);
    void HideLoading();

    platform::Ref<Mindloft::UI::KeyboardManager> _keyboardManager;
};

}  // namespace tessel
