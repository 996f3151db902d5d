#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace tessel {

// One row of the list of e-mail addresses waiting for confirmation; the wall wires its button.
class VerifyEmailRow : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> m_EmailText;
    platform::Ref<platform::ui::Button> m_RowButton;
    std::string m_AssociatedEmailAddress;

    void SetupForEmailAddress(const std::string& email);
};

}  // namespace tessel
