#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/PerDevice.h"

namespace tessel {

// Launches another application on the headset, through the headset platform or, with UseOculus
// off, through the device's own launcher.
class TesselDeepLinkController {
public:
    using Callback = std::function<void(const std::string&)>;

    static inline platform::PerDevice<bool> UseOculus{true};

    // Absent extra data or room id are left out of the payload. The callbacks take the error or the success
    // message; the device's launcher reports neither.
    static void DeepLinkToApplication(uint64_t appId, const std::string& packageName,
                                      const std::optional<std::string>& extraData,
                                      const std::optional<std::string>& roomId, Callback onError,
                                      Callback onSuccess);
};

}  // namespace tessel
