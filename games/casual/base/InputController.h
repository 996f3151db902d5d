#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// The casual games' swipe and arrow commands, raised by the derived controllers (per device).
class InputController : public platform::Behaviour {
public:
    static inline platform::PerDevice<platform::Event<>> Left;
    static inline platform::PerDevice<platform::Event<>> Right;
    static inline platform::PerDevice<platform::Event<>> Down;
};

}  // namespace tessel
