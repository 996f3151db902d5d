#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace tessel {

// Plays pulse patterns on a touch controller's haptics.
class ControllerVibrationManager : public platform::Behaviour {
public:
    static inline platform::PerDevice<platform::Ref<ControllerVibrationManager>> singleton;

    // Plays `iterations` samples on the hand of a touch controller (code 1 left, 2 right), replacing
    // what plays there: every `frequency`-th sample, from the first, has the low 8 bits of `strength`,
    // the others are 0. Other controller codes, and a frequency below 1, play nothing.
    void TriggerVibration(int32_t iterations, int32_t frequency, int32_t strength, int32_t controller);

protected:
    void Start() override;
};

}  // namespace tessel
