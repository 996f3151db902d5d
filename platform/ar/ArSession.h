#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/services/DeviceServices.h"

namespace platform::ar {

// The phone AR platform's client as the headset has it: every device counts as supported and the
// current location is a fixed placeholder id. Tests may change the id (or clear it) to see the
// app follow.
class ArSession : public services::DeviceService<ArSession> {
public:
    // The scanned mesh's rebuild figures. There is no scanned mesh here: only tests raise them.
    struct MeshMetrics {
        float averageTime = 0;
        int32_t blocks = 0;
        float updatesPerSecond = 0;
        float blockUpdates = 0;
        float colliderUpdates = 0;
    };
    Event<MeshMetrics> OnMeshMetrics;

    static constexpr const char* kPlaceholderLocationId = "tessel-home-placeholder";

    bool IsDeviceSupported() const { return m_Supported; }
    const std::optional<std::string>& CurrentLocationId() const { return m_LocationId; }

    void SetDeviceSupported(bool supported) { m_Supported = supported; }
    void SetCurrentLocationId(std::optional<std::string> id) { m_LocationId = std::move(id); }

private:
    bool m_Supported = true;
    std::optional<std::string> m_LocationId = std::string(kPlaceholderLocationId);
};

}  // namespace platform::ar
