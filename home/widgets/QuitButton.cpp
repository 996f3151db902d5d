/*
 * Hooks a listener to the button in Start that asks the system to quit; without a button nothing
 * is hooked.
 */
#include "home/widgets/QuitButton.h"

#include "platform/services/DeviceServices.h"
#include "platform/ui/Button.h"

namespace tessel {

void QuitButton::Start() {
    if (auto* button = GetComponent<platform::ui::Button>()) {
        button->onClick.Add([] { platform::services::SystemActions::Current().Quit(); }, this);
    }
}

}  // namespace tessel
