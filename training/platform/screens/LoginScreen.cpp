#include "training/platform/screens/LoginScreen.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/shell/DataManager.h"
#include "training/platform/shell/UserSessionManager.h"
#include "training/platform/ui/UIKit.h"

namespace tessel {

using Mindloft::Audio::SFX;
using Mindloft::Localization::LocaleManager;
using Mindloft::REST::ResponseCodeType;
using Mindloft::REST::RestService;
using Mindloft::UI::KeyboardManager;
namespace Data = Mindloft::REST::Data;
namespace Keys = Mindloft::LocalizationKeys;

std::string LoginScreen::Username() const {
    return _inputUsername ? _inputUsername->Text() : std::string();
}

void LoginScreen::SetUsername(const std::string& text) {
    if (_inputUsername) {
        _inputUsername->SetText(text);
    }
}

std::string LoginScreen::Password() const {
    return _inputPassword ? _inputPassword->Text() : std::string();
}

void LoginScreen::SetPassword(const std::string& text) {
    if (_inputPassword) {
        _inputPassword->SetText(text);
    }
}

void LoginScreen::Start() {
    TakeKeyboardSubmit();
}

void LoginScreen::Enable(bool enable) {
    entity()->SetActive(enable);
    if (enable) {
        TakeKeyboardSubmit();
        SetUsername(platform::SettingsStore::Current().GetString(UserSessionManager::kUsernameKey));
        return;
    }
    SetUsername({});
    SetPassword({});
    if (_labelError) {
        _labelError->Enable(false);
    }
    if (_togglePassword) {
        _togglePassword->SetIsOn(false);
    }
    if (_textFieldPassword) {
        _textFieldPassword->HideInput();
    }
    if (KeyboardManager* keyboard = Keyboard()) {
        keyboard->CloseKeyboard();
    }
}

void LoginScreen::UI_ButtonBack_Click() {
    if (Back) {
        Back(this);
    }
}

KeyboardManager* LoginScreen::Keyboard() {
    if (!_keyboardManager) {
        _keyboardManager = platform::Ref<KeyboardManager>(platform::FindFirst<KeyboardManager>());
    }
    return _keyboardManager.Get();
}

void LoginScreen::TakeKeyboardSubmit() {
    KeyboardManager* keyboard = Keyboard();
    if (!keyboard) {
        return;
    }
    platform::Ref<LoginScreen> self(this);
    keyboard->Submit = [self](KeyboardManager* manager) {
        if (self) {
            self->OnKeyboardSubmit(manager);
        }
    };
}

void LoginScreen::OnKeyboardSubmit(KeyboardManager* manager) {
    if (manager->ActiveInput() && manager->ActiveInput() == _inputUsername.Get()) {
        manager->Open(_inputPassword.Get());
        return;
    }
    Submit();
}

void LoginScreen::Submit() {
    if (_labelError) {
        _labelError->Enable(false);
    }
    const std::string email = Username();
    const std::string password = Password();
    if (email.empty()) {
        ShowError(Keys::FORM_ERROR_EMAIL_EMPTY);
        return;
    }
    if (password.empty()) {
        ShowError(Keys::FORM_ERROR_PASSWORD_EMPTY);
        return;
    }
    Mindloft::DataManager* manager = Mindloft::DataManager::Instance();
    RestService* service = manager ? manager->Service() : nullptr;
    if (!service) {
        platform::Log::Error("LoginScreen: no data service; cannot log in");
        ShowError(Keys::ERROR_DEFAULT);
        return;
    }
    if (_loadingScreen) {
        _loadingScreen->Enable(LocaleManager::Localize(Keys::LOADING_LOGGING), this);
    }
    if (KeyboardManager* keyboard = Keyboard()) {
        keyboard->CloseKeyboard();
    }
    platform::Ref<LoginScreen> self(this);
    service->Login(email, password,
                   [self](const RestService::RequestPtr& request, const std::optional<Data::Token>& token) {
                       if (self) {
                           self->OnLogin(request, token.has_value());
                       }
                   });
}

void LoginScreen::OnLogin(const RestService::RequestPtr& request, bool signedIn) {
    if (!signedIn) {
        HideLoading();
        ShowFailure(request);
        return;
    }
    platform::SettingsStore::Current().SetString(UserSessionManager::kUsernameKey, Username());
    Mindloft::DataManager* manager = Mindloft::DataManager::Instance();
    RestService* service = manager ? manager->Service() : nullptr;
    if (!service) {
        HideLoading();
        ShowFailure(nullptr);
        return;
    }
    platform::Ref<LoginScreen> self(this);
    service->GetUser([self](const RestService::RequestPtr& answered, const std::optional<Data::User>& user) {
        if (self) {
            self->OnUser(answered, user);
        }
    });
}

void LoginScreen::OnUser(const RestService::RequestPtr& request, const std::optional<Data::User>& user) {
    HideLoading();
    if (!user) {
        ShowFailure(request);
        return;
    }
    platform::SettingsStore& settings = platform::SettingsStore::Current();
    settings.SetString(UserSessionManager::kFirstNameKey, user->first_name);
    settings.SetString(UserSessionManager::kLastNameKey, user->last_name);
    Mindloft::UI::PlayUISound(SFX::UI::InputSuccess);
    if (UserLoggedIn) {
        UserLoggedIn(this);
    }
}

void LoginScreen::ShowFailure(const RestService::RequestPtr& request) {
    Mindloft::UI::PlayUISound(SFX::UI::InputError);
    const bool unauthorized = request && request->Response &&
                              request->Response->Code() == ResponseCodeType::ClientError_Unauthorized;
    ShowError(unauthorized ? Keys::FORM_ERROR_AUTH_NOT_VALID : Keys::ERROR_DEFAULT);
}

void LoginScreen::ShowError(const char* key) {
    if (_labelError) {
        _labelError->Enable(LocaleManager::Localize(key));
    }
}

void LoginScreen::HideLoading() {
    if (_loadingScreen) {
        _loadingScreen->Disable(this);
    }
}

}  // namespace tessel
