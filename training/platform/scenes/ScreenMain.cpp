/*
 * Fills the title label, shows or hides two of the buttons and passes clicks to the Action
 * handler; a label, button or handler that is not set is skipped.
 */
#include "training/platform/scenes/ScreenMain.h"

#include "platform/core/Entity.h"

namespace Mindloft::Tessel {

std::string ScreenMain::Title() const {
    return _labelTitle ? _labelTitle->GetText() : std::string();
}

void ScreenMain::SetTitle(const std::string& title) {
    if (_labelTitle) {
        _labelTitle->SetText(title);
    }
}

void ScreenMain::EnableTutorialButton(bool enable) {
    if (_buttonTutorial) {
        _buttonTutorial->entity()->SetActive(enable);
    }
}

void ScreenMain::EnableStatisticsButton(bool enable) {
    if (_buttonStatistics) {
        _buttonStatistics->entity()->SetActive(enable);
    }
}

void ScreenMain::UI_Button_Click(int32_t action) {
    if (Action) {
        // The bound number has to be an ActionType value: 2 arrives as Profile.
        Action(this, static_cast<ActionType>(action));
    }
}

}  // namespace Mindloft::Tessel
