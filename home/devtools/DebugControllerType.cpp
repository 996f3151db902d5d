/*
 * Each frame writes the active controller's name into the text, and does nothing while no text is
 * set.
 */
#include "home/devtools/DebugControllerType.h"

#include "platform/headset/HeadsetRuntime.h"
#include "platform/ui/Text.h"

namespace tessel {

void DebugControllerType::Update() {
    if (platform::ui::Text* shown = text.Get()) {
        shown->SetText(platform::EnumToString(platform::HeadsetRuntime::Current().ActiveController()));
    }
}

}  // namespace tessel
