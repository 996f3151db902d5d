#pragma once

#include <cstdint>
#include <string>

#include "app/seams/AppSeams.h"

namespace tessel {

// What the tutorial sequencer tells beyond TutorialView: the stage of the tutorial that plays and a
// message flashed on that tutorial's panel (installed with the tutorials).
struct TutorialStageView {
    virtual ~TutorialStageView() = default;
    // The 0-based index of the active stage in its tutorial; -1 while none plays.
    virtual int32_t ActiveStageIndex() const { return -1; }
    virtual void FlashNotification(const std::string& message) { (void)message; }
};

}  // namespace tessel
