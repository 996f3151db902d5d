#pragma once

#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"

namespace Brightwarp {

// Watches the network and the AR location: from its start on it checks at once and then every
// second, and announces a change of either.
class WifiLocationMonitor : public platform::Behaviour {
public:
    using LocationId = std::optional<std::string>;  // none: the AR platform knows no location
    static inline platform::PerDevice<platform::Event<bool>> OnWifiStatusChanged;
    static inline platform::PerDevice<platform::Event<LocationId, LocationId>> OnLocationIdChanged;

    // Whether the device reaches the internet through a local area network.
    static bool CurrentWifiStatus();
    static LocationId CurrentLocationId();

protected:
    void Start() override;

private:
    platform::Routine Check();

    bool wifiStatus = false;
    LocationId lastKnownLocationId = std::string();
};

}  // namespace Brightwarp
