#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace tessel {

// The family portal's panel that asks the user to confirm one e-mail address.
class ConfirmEmailPanel : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Button> m_ConfirmButton;
    // Shows the address.
    platform::Ref<platform::ui::Text> m_Text;

    // Shows `email`; the confirm button's one listener calls `onConfirm` with it.
    void SetupForEmail(const std::string& email, std::function<void(const std::string&)> onConfirm);
};

}  // namespace tessel
