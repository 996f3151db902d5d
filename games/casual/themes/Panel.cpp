/*
 * Routes opening and closing through the toggle: a hide button switches the toggle off rather than
 * hiding the body directly, and the change the toggle reports then reaches Hide. Without a toggle
 * the hide buttons do nothing.
 */
#include "games/casual/themes/Panel.h"

namespace tessel {

void Panel::Awake() {
    if (showToggle) {
        showToggle->onValueChanged.Add(this, &Panel::OnToggle);
    }
    for (const platform::Ref<platform::ui::Button>& button : hideButtons) {
        if (button) {
            button->onClick.Add(this, &Panel::SwitchOff);
        }
    }
}

void Panel::OnToggle(bool on) {
    if (on) {
        Show();
    } else {
        Hide();
    }
}

void Panel::SwitchOff() {
    if (showToggle) {
        showToggle->SetIsOn(false);
    }
}

void Panel::Show() {
    if (content) {
        content->SetActive(true);
    }
}

void Panel::Hide() {
    if (content) {
        content->SetActive(false);
    }
}

}  // namespace tessel
