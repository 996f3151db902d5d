/*
 * Sees to it that a relay room gets its networked table, whichever client is master and whenever
 * the room is joined. Joining, a change of master and the component's own start all lead to
 * MakeTable, which can be called repeatedly because it checks the room's state first.
 * BuildSharedTableScene puts the connection and this host on one entity.
 */
#include "scenes/RoomTableHost.h"

#include "games/chess/room/AutconnectToPhoton.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "scenes/CameraRigBuilder.h"

namespace tessel::scenes {

void RoomTableHost::Start() {
    platform::relay::RelayClient& client = platform::relay::RelayClient::Of(*GetDevice());
    client.OnJoinedRoom.Add(this, &RoomTableHost::MakeTable);
    // A new master tries again, which covers a master that left before it had made the table.
    client.OnMasterClientSwitched.Add(this, &RoomTableHost::OnMasterSwitched);
    // The room may have been joined before this handler was attached, so one try is made at once;
    // outside a room it returns without doing anything.
    MakeTable();
}

void RoomTableHost::OnDestroy() {
    platform::relay::RelayClient& client = platform::relay::RelayClient::Of(*GetDevice());
    // Each Remove names the same object and method as its Add in Start; a handler added there
    // needs its partner here.
    client.OnJoinedRoom.Remove(this, &RoomTableHost::MakeTable);
    client.OnMasterClientSwitched.Remove(this, &RoomTableHost::OnMasterSwitched);
}

bool RoomTableHost::TableExists() const {
    for (const platform::relay::NetworkView* view : platform::FindAll<platform::relay::NetworkView>(true)) {
        // A table is recognised by its template name alone, wherever it stands.
        if (view->TemplateName() == m_TableTemplate) {
            return true;
        }
    }
    return false;
}

void RoomTableHost::MakeTable() {
    platform::relay::RelayClient& client = platform::relay::RelayClient::Of(*GetDevice());
    if (!client.InRoom() || !client.IsMasterClient() || TableExists()) {
        return;
    }
    platform::Log::Info("Setting up the table \"" + m_TableTemplate + "\" for the room");
    // The quaternion takes w first, so (1, 0, 0, 0) means no rotation.
    client.InstantiateSceneObject(m_TableTemplate, m_TablePosition, glm::quat(1, 0, 0, 0));
}

void BuildSharedTableScene(const std::string& roomName, const std::string& tableTemplate,
                           glm::vec3 position) {
    BuildTableSeat();
    platform::Entity* connector = platform::Entity::Create("TableConnection");
    connector->AddComponent<AutconnectToPhoton>()->m_RoomName = roomName;
    auto* host = connector->AddComponent<RoomTableHost>();
    host->m_TableTemplate = tableTemplate;
    host->m_TablePosition = position;
}

}  // namespace tessel::scenes
