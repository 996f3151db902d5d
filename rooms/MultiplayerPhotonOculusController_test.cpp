/*
 * Checks that an invitation's room id is given out once, and only on the device that holds it.
 */
#include "rooms/MultiplayerPhotonOculusController.h"

#include <gtest/gtest.h>

#include "app/ApplicationLoader.h"
#include "platform/core/Simulation.h"

namespace tessel {
namespace {

TEST(MultiplayerPhotonOculusController, InviteRoomIsTakenOnceSoAReloadDoesNotRejoinIt) {
    platform::Simulation simulation;
    auto& invited = simulation.AddDevice();
    auto& other = simulation.AddDevice();
    invited.Run([] {
        // Too large for 32 bits, so a narrowing on the way would show.
        ApplicationLoader::InviteRoomIdAtLaunch = 4000000000000001u;
        EXPECT_EQ(MultiplayerPhotonOculusController::TakeInviteRoomIdAtLaunch(), 4000000000000001u);
        EXPECT_EQ(MultiplayerPhotonOculusController::TakeInviteRoomIdAtLaunch(), std::nullopt);
        EXPECT_EQ(*ApplicationLoader::InviteRoomIdAtLaunch, 0u);
    });
    // The id was stored while running as the first device, so this one must find none.
    other.Run([] { EXPECT_EQ(MultiplayerPhotonOculusController::TakeInviteRoomIdAtLaunch(), std::nullopt); });
}

}  // namespace
}  // namespace tessel
