#pragma once

#include "platform/core/Behaviour.h"

namespace Mindloft::UI {

// An item of a candidate list.
class InputLayoutItem : public platform::Behaviour {
public:
    void Enable(bool enable);
};

}  // namespace Mindloft::UI
