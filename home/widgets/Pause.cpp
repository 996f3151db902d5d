/*
 * Sets the shared time scale to 0 on enable and to 1 on disable.
 */
#include "home/widgets/Pause.h"

#include "platform/core/Clock.h"

namespace tessel {

void Pause::OnEnable() {
    platform::Time::SetTimeScale(0);
}

void Pause::OnDisable() {
    platform::Time::SetTimeScale(1);
}

}  // namespace tessel
