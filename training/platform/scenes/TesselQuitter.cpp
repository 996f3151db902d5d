/*
 * Restores normal time and then hands the user back to the home environment.
 */
#include "training/platform/scenes/TesselQuitter.h"

#include "platform/core/Clock.h"
#include "platform/log/Log.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

namespace Mindloft::Tessel {

void TesselQuitter::ReturnHome() {
    // Done before leaving, so the time scale of a paused game is not carried along.
    platform::Time::SetTimeScale(1);
    platform::Log::Info("training in the room: returning home");
    tessel::TesselThirdPartyExperienceController::ReturnToHomeEnvironment();
}

}  // namespace Mindloft::Tessel
