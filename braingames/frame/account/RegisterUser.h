#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"

namespace tessel {

// The registration form.
class RegisterUser : public platform::Behaviour {
public:
    static constexpr const char* kMissingFields = "Please fill in all the necessary fields";
    static constexpr const char* kMismatch = "Password didn't Matched. Please Try again!";

    platform::Ref<platform::ui::InputField> UsernameInput;
    platform::Ref<platform::ui::InputField> PasswordInput;
    platform::Ref<platform::ui::InputField> emailInput;
    platform::Ref<platform::ui::InputField> CPasswordInput;

    // Registers with the four fields, or says what is wrong with them.
    void RegisterUserClick();
};

}  // namespace tessel
