/*
 * Turns pointer events into a sound at this object's position and a controller pulse. The audio
 * manager and the haptics controller are looked up on each event and skipped separately when
 * absent, so either works without the other. Enter and click use the same pulse.
 */
#include "app/feedback/TesselAudioInteractableController.h"

#include "app/feedback/TesselAudioManager.h"
#include "app/feedback/TesselHapticsController.h"

namespace tessel {

void TesselAudioInteractableController::OnPointerEnter(platform::events::PointerEventData&) {
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        audio->PlayMinorClick(entity());
    }
    if (TesselHapticsController* haptics = TesselHapticsController::Instance()) {
        haptics->PlayUiHoverHaptics();
    }
}

void TesselAudioInteractableController::OnPointerClick(platform::events::PointerEventData&) {
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        audio->PlayMediumClick(entity());
    }
    if (TesselHapticsController* haptics = TesselHapticsController::Instance()) {
        haptics->PlayUiHoverHaptics();
    }
}

}  // namespace tessel
