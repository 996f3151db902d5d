/*
 * Switches a button on or off and tints its icon to match. The two steps are independent, so the
 * icon still changes colour when there is no button, and a missing icon leaves the button working.
 */
#include "pet/ui/ButtonInteractableController.h"

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace tessel {

platform::ui::Button* ButtonInteractableController::MyButton() {
    if (!myButton) {
        myButton = GetComponent<platform::ui::Button>();
    }
    return myButton.Get();
}

void ButtonInteractableController::TintIcon(const platform::Color& color) {
    if (platform::ui::Image* icon = IconImage.Get()) {
        icon->SetColor(color);
    }
}

void ButtonInteractableController::SetInteractable(bool interactable) {
    if (platform::ui::Button* button = MyButton()) {
        button->SetInteractable(interactable);
    }
    TintIcon(interactable ? InteractableColor : NotInteractableColor);
}

}  // namespace tessel
