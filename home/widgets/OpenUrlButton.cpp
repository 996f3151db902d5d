/*
 * Hooks a listener to the button in Start; `url` is read at each click, so later changes count.
 */
#include "home/widgets/OpenUrlButton.h"

#include "platform/services/DeviceServices.h"
#include "platform/ui/Button.h"

namespace tessel {

void OpenUrlButton::Start() {
    if (auto* button = GetComponent<platform::ui::Button>()) {
        button->onClick.Add([this] { platform::services::SystemActions::Current().OpenUrl(url); }, this);
    }
}

}  // namespace tessel
