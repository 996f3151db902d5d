#pragma once

#include "games/checkers/CheckersColors.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace Checkers {

// A colour toggle of the start screen: switched on, it raises its event with its colour.
class ToggleEvent : public platform::Behaviour {
public:
    using ToggleEventByParameter = platform::Event<UserColor>;

    UserColor ColorType = UserColor::White;
    ToggleEventByParameter Event;

    void OnEvent(bool on) {
        if (on) {
            Event.Invoke(ColorType);
        }
    }
};

}  // namespace Checkers
