/*
 * Fills in a dialog, shows it, and routes its presses to stored callbacks. A derived class first
 * calls SetTextsAndButtons and then AllowBackdropAndShow, because the second reads button two's
 * text back to choose the backdrop's action. Later presses run what those calls stored.
 */
#include "pet/phone/DialogBase.h"

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

void WriteText(const platform::Ref<platform::ui::Text>& target, const std::string& text) {
    // An unset reference is skipped, so a dialog that lacks one of the texts still shows the
    // others.
    if (platform::ui::Text* live = target.Get()) {
        live->SetText(text);
    }
}

// The button object a text sits in, shown exactly when it has words.
void ShowButtonOf(const platform::Ref<platform::ui::Text>& text, bool shown) {
    platform::ui::Text* live = text.Get();
    platform::Entity* button = live ? live->entity()->Parent() : nullptr;
    if (button) {
        button->SetActive(shown);
    }
}

}  // namespace

void DialogBase::SetTextsAndButtons(const std::string& headerText, const std::string& alertMessage,
                                    const std::string& buttonOneText, Action buttonOnePressed,
                                    const std::string& buttonTwoText, Action buttonTwoPressed) {
    WriteText(HeaderText, headerText);
    WriteText(AlertText, alertMessage);
    buttonOneAction = std::move(buttonOnePressed);
    buttonTwoAction = std::move(buttonTwoPressed);
    WriteText(ButtonOneText, buttonOneText);
    WriteText(ButtonTwoText, buttonTwoText);
    ShowButtonOf(ButtonOneText, !buttonOneText.empty());
    ShowButtonOf(ButtonTwoText, !buttonTwoText.empty());
}

void DialogBase::AllowBackdropAndShow(bool allowOffDialogCancel) {
    if (platform::ui::Button* scrim = CancelScrim.Get()) {
        scrim->SetInteractable(allowOffDialogCancel);
    }
    if (allowOffDialogCancel) {
        const platform::ui::Text* two = ButtonTwoText.Get();
        // With the texts "Yes" and "No" the backdrop runs button two's action; with "OK" and an
        // empty second text it runs button one's.
        scrimCancelAction = two && !two->GetText().empty() ? buttonTwoAction : buttonOneAction;
    }
    entity()->SetActive(true);
}

void DialogBase::ButtonPressed(int buttonIndex) {
    Hide();
    const Action& action = buttonIndex == 0 ? buttonOneAction : buttonTwoAction;
    // Invoking an empty std::function throws std::bad_function_call, so a button given no action
    // just closes the dialog.
    if (action) {
        action();
    }
}

void DialogBase::RunScrimAction() const {
    if (scrimCancelAction) {
        scrimCancelAction();
    }
}

void DialogBase::Hide() {
    entity()->SetActive(false);
}

}  // namespace tessel
