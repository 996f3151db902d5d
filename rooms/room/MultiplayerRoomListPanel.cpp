/*
 * Opens the relay connection behind the room list, through a static function that needs no panel
 * instance and that enabling the panel also calls.
 */
#include "rooms/room/MultiplayerRoomListPanel.h"

#include "app/seams/AppSeams.h"
#include "platform/relay/RelayClient.h"
#include "rooms/room/RoomStateController.h"

namespace tessel {

void MultiplayerRoomListPanel::ConnectForRoomList() {
    auto& relay = platform::relay::RelayClient::Current();
    // Returning before the log line keeps one logged entry per connect request.
    if (relay.IsConnected()) {
        return;
    }
    relay.Connect(platform::relay::RelaySettings{}, RoomStateController::kRelayAppVersion);
    Seam<TesselLoggingView>::Get().LogMultiplayer("Connecting via refresh",
                                                  TesselLoggingView::LogLevel::Info);
}

void MultiplayerRoomListPanel::OnEnable() {
    ConnectForRoomList();
}

}  // namespace tessel
