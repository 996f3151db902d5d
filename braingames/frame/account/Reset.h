#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"

namespace tessel {

// The password reset form.
class Reset : public platform::Behaviour {
public:
    static constexpr const char* kMissingEmail = "Email Missing";

    platform::Ref<platform::ui::InputField> emailInput;

    // Asks for the reset e-mail, or says the address is missing.
    void ResetPswrdBtnClick();
};

}  // namespace tessel
