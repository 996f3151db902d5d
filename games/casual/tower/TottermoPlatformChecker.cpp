/*
 * Reads the headset type once, on waking, and does nothing if no panel is set.
 */
#include "games/casual/tower/TottermoPlatformChecker.h"

#include "app/rig/PlatformController.h"

namespace tessel {

void TottermoPlatformChecker::Awake() {
    if (PlatformController::HeadsetType() == kFullGameHeadset && demoPanel) {
        demoPanel->SetActive(false);
    }
}

}  // namespace tessel
