#pragma once

#include <optional>
#include <vector>

#include "training/platform/backend/RestService.h"
#include "training/platform/shell/AppConfig.h"

namespace Mindloft::REST {

// The offline data service: answers the backend's operations from the device.
class LocalService : public RestService {
public:
    // The games offered offline; absent or empty means every game.
    std::optional<std::vector<tessel::training::AppConfig::LocalGameConfig>> AvailableGames;
};

}  // namespace Mindloft::REST
