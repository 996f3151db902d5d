#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"

namespace tessel {

// Raises a fixed event each time the button on its own entity is clicked.
class KFEventTriggerButton : public platform::Behaviour {
public:
    int32_t EventToTrigger = 0;

    void OnClick();

protected:
    void Start() override;
};

}  // namespace tessel
