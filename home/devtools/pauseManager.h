#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// A test scene's pause button: stops time when it runs at normal speed and restarts it when stopped;
// any other time scale is left alone.
class pauseManager : public platform::Behaviour {
public:
    void Pause();
};

}  // namespace tessel
