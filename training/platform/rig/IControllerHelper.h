#pragma once

#include "training/platform/rig/ControllerType.h"

namespace tessel {

// Where the controller manager reads the state of the controllers of one headset family.
class IControllerHelper {
public:
    virtual ~IControllerHelper() = default;
    virtual ControllerType GetActive() const = 0;
    virtual bool HasControllers() const = 0;
    virtual bool IsConnected(ControllerType type) const = 0;
};

}  // namespace tessel
