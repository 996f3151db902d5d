/*
 * Forwards an exit control's call to the experience controller, holding no state itself.
 */
#include "rooms/experiences/ExitExperience.h"

#include "rooms/experiences/TesselThirdPartyExperienceController.h"

namespace tessel {

void ExitExperience::Exit() {
    TesselThirdPartyExperienceController::ExitExperience();
}

}  // namespace tessel
