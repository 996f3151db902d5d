#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"

namespace platform {
class Entity;
}

namespace tessel {

// The login form and its page switches.
class Login : public platform::Behaviour {
public:
    static constexpr const char* kMissingFields = "Missing email/password";

    platform::Ref<platform::ui::InputField> EmailInput;
    platform::Ref<platform::ui::InputField> PasswordInput;
    platform::Ref<platform::Entity> LoginPanel;
    platform::Ref<platform::Entity> RegisterPanel;
    platform::Ref<platform::Entity> resetPanel;
    platform::Ref<platform::Entity> Key;

    // Signs in with the two fields, or says what is missing.
    void login();
    void createUser();
    void Back();
    void submit();
    void ResetBack();
    void keys();
};

}  // namespace tessel
