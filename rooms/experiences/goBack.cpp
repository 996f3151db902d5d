/*
 * Polls the headset each frame and returns the user to the home environment on the frame the
 * button goes down, not while it stays held.
 */
#include "rooms/experiences/goBack.h"

#include "platform/headset/HeadsetRuntime.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

namespace tessel {

void goBack::Update() {
    if (platform::HeadsetRuntime::Current().GetDown(platform::Button::Two,
                                                    platform::ControllerKind::Active)) {
        TesselThirdPartyExperienceController::ReturnToHomeEnvironment();
    }
}

}  // namespace tessel
