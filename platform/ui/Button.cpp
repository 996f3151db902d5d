/*
 * Funnels left clicks and submits into one check that the button is active and interactable before
 * onClick is raised; other mouse buttons are ignored.
 */
#include "platform/ui/Button.h"

namespace platform::ui {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::OnPointerClick(events::PointerEventData& eventData) {
    if (eventData.button == events::InputButton::Left) {
        Press();
    }
}

void Button::OnSubmit(events::BaseEventData&) {
    Press();
}

}  // namespace platform::ui
