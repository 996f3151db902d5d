#pragma once

#include "training/platform/rig/IControllerHelper.h"

namespace platform {
class HeadsetRuntime;
}

namespace tessel {

// Controller state of Oculus headsets: touch controllers and tracked remotes of either hand.
class ControllerOculusHelper : public IControllerHelper {
public:
    explicit ControllerOculusHelper(platform::HeadsetRuntime& headset) : m_Headset(headset) {}

    // The side of the active controller; otherwise the user's dominant hand; otherwise the side that
    // is connected (left first).
    ControllerType GetActive() const override;
    bool HasControllers() const override;
    bool IsConnected(ControllerType type) const override;

private:
    platform::HeadsetRuntime& m_Headset;
};

}  // namespace tessel
