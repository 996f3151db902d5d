/*
 * Counts a game's time down by the frame time and mirrors the whole seconds to the text and
 * slider, where present.
 */
#include "braingames/frame/Timer.h"

#include <string>

#include "platform/core/Clock.h"

namespace tessel {

void Timer::Start() {
    if (slider) {
        slider->SetValue(slider->MaxValue());
    }
}

void Timer::TimeCalculation() {
    if (timeUp) {
        oneTimeActivation = false;
    } else {
        currentTime = static_cast<float>(platform::Time::DeltaTime());
        timeRemaining -= currentTime;
        // The cast truncates, so 59.9 shows 59 and 0.9 already gives 0 and ends the time.
        second = static_cast<int32_t>(timeRemaining);
        if (second == 0) {
            timeUp = true;
        }
    }
    if (time) {
        time->SetText(" " + std::to_string(second));
    }
    if (slider) {
        slider->SetValue(static_cast<float>(second));
    }
}

}  // namespace tessel
