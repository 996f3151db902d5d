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

// What the experience's alert and the studio's modal dialog share: a header, a message, up to two
// buttons (each text sits inside its button's object, which shows only with a text) and a backdrop
// that may cancel.
class DialogBase : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    platform::Ref<platform::ui::Text> HeaderText;
    platform::Ref<platform::ui::Text> AlertText;
    platform::Ref<platform::ui::Text> ButtonOneText;
    platform::Ref<platform::ui::Text> ButtonTwoText;
    platform::Ref<platform::ui::Button> CancelScrim;
    Action buttonOneAction;
    Action buttonTwoAction;
    Action scrimCancelAction;

    // Hides the dialog, then runs the chosen button's action: 0 is button one, anything else two.
    void ButtonPressed(int buttonIndex);
    void Hide();

protected:
    // The texts and both actions, and each button shown exactly when it has a text.
    void SetTextsAndButtons(const std::string& headerText, const std::string& alertMessage,
                            const std::string& buttonOneText, Action buttonOnePressed,
                            const std::string& buttonTwoText, Action buttonTwoPressed);
    // The backdrop takes a press only when allowed; it then does what button two does when that has a
    // text, else what button one does. Then the dialog shows.
    void AllowBackdropAndShow(bool allowOffDialogCancel);
    void RunScrimAction() const;
};

}  // namespace tessel
