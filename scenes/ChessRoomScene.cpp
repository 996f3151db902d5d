#include "scenes/ChessRoomScene.h"

#include "games/chess/room/AutconnectToPhoton.h"
#include "games/chess/room/ChessNetworkController.h"
#include "games/chess/room/ChessRoomTemplate.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/relay/RelayClient.h"
#include "platform/render/Light.h"
#include "scenes/CameraRigBuilder.h"

namespace tessel::scenes {
namespace {

// Stands in for the experience host: once the device is in a relay room, the master client makes the
// networked chess table, which every client of the room then runs.
class ChessRoomTableHost : public platform::Behaviour {
public:
    static inline const glm::vec3 kTablePosition{0, 0.8f, 0.55f};

protected:
    void Start() override {
        platform::relay::RelayClient& client = platform::relay::RelayClient::Of(*GetDevice());
        client.OnJoinedRoom.Add(this, &ChessRoomTableHost::MakeTable);
        client.OnMasterClientSwitched.Add(this, &ChessRoomTableHost::OnMasterSwitched);
        MakeTable();
    }
    void OnDestroy() override {
        platform::relay::RelayClient& client = platform::relay::RelayClient::Of(*GetDevice());
        client.OnJoinedRoom.Remove(this, &ChessRoomTableHost::MakeTable);
        client.OnMasterClientSwitched.Remove(this, &ChessRoomTableHost::OnMasterSwitched);
    }

private:
    void OnMasterSwitched(const platform::relay::Player&) { MakeTable(); }
    void MakeTable() {
        platform::relay::RelayClient& client = platform::relay::RelayClient::Of(*GetDevice());
        if (!client.InRoom() || !client.IsMasterClient() || platform::FindFirst<ChessNetworkController>()) {
            return;
        }
        platform::Log::Info("[Chess] Setting up the table for the room");
        client.InstantiateSceneObject(ChessRoomTemplate::kTemplate, kTablePosition, glm::quat(1, 0, 0, 0));
    }
};

}  // namespace

void BuildChessRoomScene() {
    ChessRoomTemplate::Register();
    platform::Entity* rig = BuildCameraRig();
    rig->FindChild("TrackingSpace/CenterEyeAnchor")
        ->AddComponent<platform::pointerkit::KitPhysicsRaycaster>();
    BuildPointerEventSystem();
    platform::Entity* light = platform::Entity::Create("Directional Light");
    light->SetEulerAngles({50, -30, 0});
    light->AddComponent<platform::Light>();
    platform::Entity* connector = platform::Entity::Create("ChessConnection");
    connector->AddComponent<AutconnectToPhoton>();
    connector->AddComponent<ChessRoomTableHost>();
}

}  // namespace tessel::scenes
