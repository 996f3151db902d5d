/*
 * Copies the two header constants into the device's application settings, and does nothing when
 * there is no device.
 */
#include "toolkit/diagnostics/MobileAppEnvSetup.h"

#include "platform/core/Device.h"

namespace Kettleforge {

void MobileAppEnvSetup::Start() {
    if (platform::Device* device = GetDevice()) {
        device->Application().targetFrameRate = kTargetFrameRate;
        device->Application().vSyncCount = kVSyncCount;
    }
}

}  // namespace Kettleforge
