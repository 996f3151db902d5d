#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tessel {

// A brain game's 60-second countdown. Its template holds it switched off; the menu switches it on when
// a timed game starts and advances it once per frame.
class Timer : public platform::Behaviour {
public:
    int32_t second = 60;
    float currentTime = 0.0f;
    float timeRemaining = 60.0f;
    bool timeUp = false;
    // The end of the time has not yet been consumed: true from every switch-on until the frame after
    // the time ran out, so it is true together with timeUp in exactly one frame.
    bool oneTimeActivation = false;
    platform::Ref<platform::ui::Text> time;
    platform::Ref<platform::ui::Slider> slider;

    // Counts one frame of game time off the remaining time and shows the whole seconds left.
    void TimeCalculation();
    // Spends the time left, so the next count ends the game: for a game that cannot go on.
    void RunOut() { timeRemaining = 0.0f; }

protected:
    void OnEnable() override { oneTimeActivation = true; }
    void Start() override;
};

}  // namespace tessel
