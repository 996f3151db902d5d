/*
 * Carries a scene into its relay room through a chain of client events: connected leads to the
 * lobby, the lobby to the room. Start enters the chain at the point the client has already
 * reached.
 */
#include "games/chess/room/AutconnectToPhoton.h"

#include "platform/log/Log.h"
#include "platform/relay/RelayClient.h"

namespace tessel {
namespace {

platform::relay::RelayClient& relayOf(const platform::Component& component) {
    return platform::relay::RelayClient::Of(*component.GetDevice());
}

}  // namespace

void AutconnectToPhoton::Start() {
    platform::relay::RelayClient& client = relayOf(*this);
    // Handlers are added before connecting so that no event of the new connection is missed.
    client.OnConnectedToMaster.Add(this, &AutconnectToPhoton::OnConnectedToMaster);
    client.OnJoinedLobby.Add(this, &AutconnectToPhoton::OnJoinedLobby);
    client.OnJoinedRoom.Add(this, &AutconnectToPhoton::OnJoinedRoom);
    // A client already in the lobby need not announce it again, so the step is called directly.
    if (client.InLobby()) {
        OnJoinedLobby();
        return;
    }
    if (!client.IsConnected()) {
        platform::relay::RelaySettings settings;
        // The lobby is joined once the connection reports in.
        settings.autoJoinLobby = false;
        client.Connect(settings, kGameVersion);
    }
}

// Removes the same three pairs that Start added, so the client keeps no handler to a destroyed
// object.
void AutconnectToPhoton::OnDestroy() {
    platform::relay::RelayClient& client = relayOf(*this);
    client.OnConnectedToMaster.Remove(this, &AutconnectToPhoton::OnConnectedToMaster);
    client.OnJoinedLobby.Remove(this, &AutconnectToPhoton::OnJoinedLobby);
    client.OnJoinedRoom.Remove(this, &AutconnectToPhoton::OnJoinedRoom);
}

void AutconnectToPhoton::OnConnectedToMaster() {
    relayOf(*this).JoinLobby();
}

void AutconnectToPhoton::OnJoinedLobby() {
    platform::relay::RoomOptions options;
    options.isOpen = true;
    options.cleanupCacheOnLeave = true;
    relayOf(*this).JoinOrCreateRoom(m_RoomName, options);
}

void AutconnectToPhoton::OnJoinedRoom() {
    platform::Log::Info("Joined the relay room \"" + m_RoomName + "\"");
}

}  // namespace tessel
