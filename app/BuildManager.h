#pragma once

#include <optional>
#include <string>

#include "app/LocalDeviceSettings.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// The local-files switch. When the marker file exists on the device's shared storage, the catalogue,
// the family photos and the multiplayer identity come from files and fixed values instead of the
// servers. The marker is checked once per run (per device); its text is the device-settings record.
class BuildManager {
public:
    static inline const std::string USE_LOCAL_CHECK_PATH = "/storage/emulated/0/MIRT/uselocal.txt";

    static bool IsUsingLocalFiles();
    // The record read from the marker; absent while the mode is off.
    static const std::optional<LocalDeviceSettings>& DeviceSettings() { return *_DeviceSettings; }

private:
    static inline platform::PerDevice<std::optional<LocalDeviceSettings>> _DeviceSettings;
    static inline platform::PerDevice<bool> _IsUsingLocalFilesSet;
    static inline platform::PerDevice<bool> _IsUsingLocalFiles;
};

}  // namespace tessel
