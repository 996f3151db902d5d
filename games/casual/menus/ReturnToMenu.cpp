/*
 * Checks button One on every update and loads the casual menu when it goes down.
 */
#include "games/casual/menus/ReturnToMenu.h"

#include "games/casual/menus/CasualScenes.h"
#include "platform/headset/HeadsetRuntime.h"

namespace tessel {

void ReturnToMenu::Update() {
    if (platform::HeadsetRuntime::Current().GetDown(platform::Button::One)) {
        CasualScenes::Load(CasualScenes::kMenu);
    }
}

}  // namespace tessel
