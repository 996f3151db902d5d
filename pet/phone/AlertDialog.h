#pragma once

#include <string>

#include "pet/phone/DialogBase.h"

namespace platform {
class Entity;
namespace ui {
class FlowLayoutGroup;
}
}  // namespace platform

namespace tessel {

// The experience's alert: a header, a message and up to two buttons in a row that share its width
// when there are two, over a backdrop that may cancel.
class AlertDialog : public DialogBase {
public:
    platform::Ref<platform::Entity> ButtonContainer;
    platform::Ref<platform::ui::FlowLayoutGroup> ButtonLayoutGroup;

    void ShowAlert(const std::string& headerText, const std::string& alertMessage,
                   const std::string& buttonOneText = "", Action buttonOnePressed = {},
                   bool allowOffDialogCancel = false, const std::string& buttonTwoText = "",
                   Action buttonTwoPressed = {});
    // The same, hidden again after `secondsToShow` unless it is gone by then.
    void ShowTimedAlert(float secondsToShow, const std::string& headerText, const std::string& alertMessage,
                        const std::string& buttonOneText = "", Action buttonOnePressed = {},
                        bool allowOffDialogCancel = false, const std::string& buttonTwoText = "",
                        Action buttonTwoPressed = {});
    // The backdrop's press: its action first, then the alert hides.
    void ScrimCancelPressed();
};

}  // namespace tessel
