#pragma once

#include <cstdint>
#include <optional>

#include "app/ApplicationLoader.h"
#include "app/SceneSingleton.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// The room controller of the home scene. For now it holds what start-up needs of it: whether the
// headset platform's service is initialised, and the room of an accepted invitation, taken once.
class MultiplayerPhotonOculusController : public SceneSingleton<MultiplayerPhotonOculusController> {
public:
    // Set by the application loader once it has initialised the headset platform's service.
    static inline platform::PerDevice<bool>& IsOculusPlatformInitialized =
        ApplicationLoader::PlatformServiceInitialized;

    // The platform room of an invitation accepted at launch, cleared by the call so that a later
    // reload of the home scene does not rejoin it. Nothing when there is none.
    static std::optional<uint64_t> TakeInviteRoomIdAtLaunch();
};

}  // namespace tessel
