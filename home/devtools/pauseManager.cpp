/*
 * Toggles the global time scale; comparing exactly works because 0.0 and 1.0 are exact as doubles.
 */
#include "home/devtools/pauseManager.h"

#include "platform/core/Clock.h"

namespace tessel {

void pauseManager::Pause() {
    const double scale = platform::Time::TimeScale();
    if (scale == 1.0) {
        platform::Time::SetTimeScale(0.0);
    } else if (scale == 0.0) {
        platform::Time::SetTimeScale(1.0);
    }
}

}  // namespace tessel
