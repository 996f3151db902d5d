#pragma once

#include "platform/core/Behaviour.h"

namespace Mindloft::Tessel {

// One screen of the home-room training menu: its object is shown or hidden as a whole.
class ScreenBase : public platform::Behaviour {
public:
    virtual void Enable(bool enable);
    bool IsShown() const;
};

}  // namespace Mindloft::Tessel
