#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

class MultiplayerPhotonOculusController;

// Connects to the relay service each time it is shown again (not when the scene first enables it),
// and disconnects when hidden unless the user is in a room or on the way into one.
class MultiplayerRoomsRefresh : public platform::Behaviour {
public:
    // Scene-set; held for the scene, not used.
    platform::Ref<MultiplayerPhotonOculusController> m_MultiplayerPhotonOculusController;
    bool _Initialized = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tessel
