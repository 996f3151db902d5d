#pragma once

#include "app/feedback/TesselHapticsController.h"

namespace tessel {

// One hover pulse on the current touch controller, when the scene has the haptics controller.
inline void PlayHoverHaptics() {
    if (TesselHapticsController* haptics = TesselHapticsController::Instance()) {
        haptics->PlayUiHoverHaptics();
    }
}

}  // namespace tessel
