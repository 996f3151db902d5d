/*
 * Drives both panels on a simulated device and checks when they open or close the relay
 * connection. Connection requests are counted from the log, while client states are reached by
 * stepping the simulation.
 */
#include "rooms/room/MultiplayerRoomsRefresh.h"

#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/relay/RelayService.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RelayPeers.h"
#include "rooms/room/MultiplayerRoomListPanel.h"

namespace tessel {
namespace {

using platform::relay::ClientState;

class RoomListPanels : public ::testing::Test {
protected:
    // The service is a shared object, so each test sets the latency it relies on before it runs.
    void SetUp() override { platform::relay::RelayService::Shared().SetLatencyFrames(0); }

    bool Settle(ClientState state) {
        return platform::testing::StepUntil(simulation, [&] { return relay().State() == state; });
    }
    platform::relay::RelayClient& relay() { return platform::testing::ClientOf(device); }
    // Matches the text ConnectForRoomList logs, so rewording that message breaks these counts.
    int Connections() { return log.Count("[Multiplayer] Connecting via refresh"); }

    // Declaration order matters: `device` is a reference obtained from `simulation`, which must
    // therefore be constructed first.
    platform::testing::LogCapture log;
    platform::Simulation simulation;
    platform::Device& device = simulation.AddDevice();
};

TEST_F(RoomListPanels, TheListPanelConnectsEachTimeItIsShownWhileDisconnected) {
    MultiplayerRoomListPanel* panel = nullptr;
    device.Run(
        [&] { panel = platform::Entity::Create("RoomList")->AddComponent<MultiplayerRoomListPanel>(); });
    // No stepping is needed before this check, since the request is logged inside OnEnable.
    EXPECT_EQ(Connections(), 1);
    ASSERT_TRUE(Settle(ClientState::InLobby));
    device.Run([&] {
        panel->SetEnabled(false);
        panel->SetEnabled(true);  // connected already: nothing to do
    });
    EXPECT_EQ(Connections(), 1);
    // Disconnecting before the toggle lets OnEnable find a disconnected client, which takes the
    // count from 1 to 2.
    device.Run([&] {
        relay().Disconnect();
        panel->SetEnabled(false);
        panel->SetEnabled(true);
    });
    EXPECT_EQ(Connections(), 2);
}

TEST_F(RoomListPanels, TheRefreshPanelConnectsFromItsSecondShowingAndDisconnectsWhenHiddenOutsideARoom) {
    MultiplayerRoomsRefresh* refresh = nullptr;
    device.Run(
        [&] { refresh = platform::Entity::Create("Refresh")->AddComponent<MultiplayerRoomsRefresh>(); });
    EXPECT_TRUE(refresh->_Initialized);
    // The first enable sets the flag and returns before reaching ConnectForRoomList, hence no
    // request.
    EXPECT_EQ(Connections(), 0);
    EXPECT_EQ(relay().State(), ClientState::Disconnected);

    device.Run([&] {
        refresh->SetEnabled(false);
        refresh->SetEnabled(true);
    });
    EXPECT_EQ(Connections(), 1);
    ASSERT_TRUE(Settle(ClientState::InLobby));

    device.Run([&] { refresh->SetEnabled(false); });
    EXPECT_EQ(relay().State(), ClientState::Disconnected);

    // Hidden while in a room (or on the way into one), the connection stays.
    ASSERT_TRUE(platform::testing::JoinRoom(simulation, device, "den"));
    device.Run([&] {
        refresh->SetEnabled(true);
        refresh->SetEnabled(false);
    });
    EXPECT_EQ(relay().State(), ClientState::InRoom);
    device.Run([&] { relay().LeaveRoom(); });
    ASSERT_TRUE(Settle(ClientState::InLobby));
    // Joining and toggling share one Run, with no Settle between them, so OnDisable reads
    // JoiningRoom and not InRoom.
    device.Run([&] {
        relay().JoinOrCreateRoom("den", {});
        refresh->SetEnabled(true);
        refresh->SetEnabled(false);
    });
    EXPECT_EQ(relay().State(), ClientState::JoiningRoom);
    // Reaching the room shows that hiding the panel left the pending join intact.
    ASSERT_TRUE(Settle(ClientState::InRoom));
}

}  // namespace
}  // namespace tessel
