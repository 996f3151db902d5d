/*
 * Hands out the room id stored at launch a single time, with zero standing for no invitation.
 */
#include "rooms/MultiplayerPhotonOculusController.h"

#include "app/ApplicationLoader.h"

namespace tessel {

std::optional<uint64_t> MultiplayerPhotonOculusController::TakeInviteRoomIdAtLaunch() {
    uint64_t roomId = *ApplicationLoader::InviteRoomIdAtLaunch;
    if (roomId == 0) {
        return std::nullopt;
    }
    // Cleared before returning, so a second call finds zero.
    ApplicationLoader::InviteRoomIdAtLaunch = 0;
    return roomId;
}

}  // namespace tessel
