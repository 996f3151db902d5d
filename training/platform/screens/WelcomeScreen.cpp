/*
 * Writes the greeting if a label is set, and turns a button's index into the action its listeners
 * receive.
 */
#include "training/platform/screens/WelcomeScreen.h"

#include "platform/core/Entity.h"

namespace tessel {

void WelcomeScreen::SetMessage(const std::string& text) {
    if (platform::ui::Text* label = _labelWelcome.Get()) {
        label->SetText(text);
    }
}

void WelcomeScreen::UI_ButtonPressed(int32_t index) {
    Action.Invoke(this, static_cast<ActionType>(index));
    Enable(false);
}

}  // namespace tessel
