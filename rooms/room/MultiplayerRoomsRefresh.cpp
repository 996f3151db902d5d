/*
 * Ties the relay connection to showing and hiding, with `_Initialized` separating the first enable
 * from later ones.
 */
#include "rooms/room/MultiplayerRoomsRefresh.h"

#include "platform/relay/RelayClient.h"
#include "rooms/room/MultiplayerRoomListPanel.h"

namespace tessel {

void MultiplayerRoomsRefresh::OnEnable() {
    if (!_Initialized) {
        _Initialized = true;
        return;
    }
    MultiplayerRoomListPanel::ConnectForRoomList();
}

void MultiplayerRoomsRefresh::OnDisable() {
    auto& relay = platform::relay::RelayClient::Current();
    platform::relay::ClientState state = relay.State();
    bool inOrIntoRoom =
        state == platform::relay::ClientState::JoiningRoom || state == platform::relay::ClientState::InRoom;
    // Joining counts too, because a disconnect at that moment would cut off the join under way.
    if (!inOrIntoRoom) {
        relay.Disconnect();
    }
}

}  // namespace tessel
