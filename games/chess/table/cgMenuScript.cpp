/*
 * Play switches off the entity that carries this script; Quit leaves the rest to the experience
 * controller.
 */
#include "games/chess/table/cgMenuScript.h"

#include "platform/core/Entity.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

namespace tessel {

void cgMenuScript::Play() {
    entity()->SetActive(false);
}

void cgMenuScript::Quit() {
    TesselThirdPartyExperienceController::ExitExperience();
}

}  // namespace tessel
