#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Text;
}

namespace Checkers {

// A short message over the scene's first canvas, made from the "Prefabs/AlertPopUp" template.
class AlertPopUpController : public platform::Behaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/AlertPopUp";

    platform::Ref<platform::ui::Text> AlertPopUpMessage;

    // The pop-up showing `message`, or null when the template is not registered.
    static AlertPopUpController* ShowAlertPopUp(const std::string& message);
    void InitAlertPopUp(const std::string& message);

    // Registers the template (once per process).
    static void Register();
};

}  // namespace Checkers
