#pragma once

#include "platform/core/Behaviour.h"

namespace Brightwarp {

// A notice for devices the AR platform does not support; it shows only outside the editor on such
// a device, so never in the headset.
class DeviceUnsupportedUI : public platform::Behaviour {
protected:
    void Awake() override;
};

}  // namespace Brightwarp
