/*
 * Shows an alert by handing texts and actions to the shared dialog code, then fitting the button
 * row to the labels that are in use.
 */
#include "pet/phone/AlertDialog.h"

#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutGroup.h"

namespace tessel {

void AlertDialog::ShowAlert(const std::string& headerText, const std::string& alertMessage,
                            const std::string& buttonOneText, Action buttonOnePressed,
                            bool allowOffDialogCancel, const std::string& buttonTwoText,
                            Action buttonTwoPressed) {
    SetTextsAndButtons(headerText, alertMessage, buttonOneText, std::move(buttonOnePressed), buttonTwoText,
                       std::move(buttonTwoPressed));
    // The row goes away only when both labels are empty; a lone second label keeps it.
    if (platform::Entity* container = ButtonContainer.Get()) {
        container->SetActive(!buttonOneText.empty() || !buttonTwoText.empty());
    }
    // Only the second label decides the stretching, so a single button isn't forced to fill the
    // row.
    if (platform::ui::FlowLayoutGroup* row = ButtonLayoutGroup.Get()) {
        row->childForceExpandWidth = !buttonTwoText.empty();
    }
    // Comes last, so the alert appears with its texts and row already set.
    AllowBackdropAndShow(allowOffDialogCancel);
}

void AlertDialog::ShowTimedAlert(float secondsToShow, const std::string& headerText,
                                 const std::string& alertMessage, const std::string& buttonOneText,
                                 Action buttonOnePressed, bool allowOffDialogCancel,
                                 const std::string& buttonTwoText, Action buttonTwoPressed) {
    ShowAlert(headerText, alertMessage, buttonOneText, std::move(buttonOnePressed), allowOffDialogCancel,
              buttonTwoText, std::move(buttonTwoPressed));
    // The delayed call may outlive the alert, so it holds a Ref, which gives null once the alert
    // is destroyed, and not a bare pointer.
    platform::Ref<AlertDialog> alert(this);
    platform::Tweens::DelayedCall(secondsToShow, [alert] {
        if (AlertDialog* live = alert.Get()) {
            live->Hide();
        }
    });
}

void AlertDialog::ScrimCancelPressed() {
    RunScrimAction();
    Hide();
}

}  // namespace tessel
