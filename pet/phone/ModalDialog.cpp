/*
 * Adds an optional picture to the shared dialog: Show passes the texts and actions to the base,
 * sets up the picture and makes the dialog visible last.
 */
#include "pet/phone/ModalDialog.h"

#include "platform/core/Entity.h"
#include "platform/ui/Image.h"

namespace Brightwarp::UI {

void ModalDialog::Show(const std::string& headerText, const std::string& alertMessage,
                       const std::string& buttonOneText, Action buttonOnePressed, bool allowOffDialogCancel,
                       const std::string& buttonTwoText, Action buttonTwoPressed,
                       platform::ui::SpritePtr image) {
    SetTextsAndButtons(headerText, alertMessage, buttonOneText, std::move(buttonOnePressed), buttonTwoText,
                       std::move(buttonTwoPressed));
    if (platform::Entity* area = ImageArea.Get()) {
        // Set on each call, so a dialog without an image does not keep the area of an earlier one.
        area->SetActive(image != nullptr);
    }
    if (image) {
        if (platform::ui::Image* picture = Picture.Get()) {
            picture->SetSprite(std::move(image));
        }
    }
    AllowBackdropAndShow(allowOffDialogCancel);
}

void ModalDialog::ScrimCancelPressed() {
    Hide();
    RunScrimAction();
}

}  // namespace Brightwarp::UI
