/*
 * Publishes the scene's configuration per device.
 */
#include "training/platform/shell/AppConfig.h"

#include "platform/core/Device.h"

namespace tessel::training {

bool AppConfig::IsDebugBuild() {
    // Without a current device the build counts as non-debug.
    platform::Device* device = platform::Device::Current();
    return device != nullptr && device->Application().isDebugBuild;
}

void AppConfig::Awake() {
    s_IsLocal = _isLocal;
    s_AllowQuit = _allowQuit;
    // An empty list is published as a present value, distinct from none.
    s_AvailableGames = std::optional<std::vector<LocalGameConfig>>(_availableGames);
}

}  // namespace tessel::training
