/*
 * Decides on waking whether its object stays active, from the editor flag and the AR support of
 * its own device.
 */
#include "navmesh/ar/DeviceUnsupportedUI.h"

#include "platform/ar/ArSession.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace Brightwarp {

void DeviceUnsupportedUI::Awake() {
    platform::Device& device = *GetDevice();
    entity()->SetActive(!device.Application().isEditor &&
                        !platform::ar::ArSession::Of(device).IsDeviceSupported());
}

}  // namespace Brightwarp
