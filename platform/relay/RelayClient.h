#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/relay/RelayStream.h"
#include "platform/relay/RelayTypes.h"

namespace platform {
class Device;
class Entity;
}  // namespace platform

namespace platform::relay {

class NetworkView;
class RelayService;

// One device's connection to the relay service: RelayClient::Of(device), or RelayClient::Current() for
// the current device.
//
// Everything that comes from the service (connection steps, other players' writes, events, calls,
// creations) is delivered on this device's frame, one ordered stream per sender. What this client
// does itself takes effect at once: a property write is applied to the local copy and its
// properties-changed callback runs inside the write; a remote call that includes this client runs
// inside the send; a networked object wakes inside the create call.
//
// A player who joins a room receives, in this order: the room (its properties and players), the
// networked creations and cached events and buffered calls in send order, then live traffic.
class RelayClient : public std::enable_shared_from_this<RelayClient> {
public:
    RelayClient(Device& device, RelayService& service);
    // The device's client, connected to the shared in-process service (made on first use).
    static RelayClient& Of(Device& device);
    static RelayClient& Current();
    ~RelayClient();
    RelayClient(const RelayClient&) = delete;
    RelayClient& operator=(const RelayClient&) = delete;

    Device& GetDevice() const { return m_Device; }
    RelayService& Service() const { return m_Service; }

    // Connection.
    bool Connect(const RelaySettings& settings, const std::string& appVersion);
    void Disconnect();
    ClientState State() const { return m_State; }
    bool IsConnected() const { return m_State != ClientState::Disconnected; }
    // Connected and not in the middle of a step (joining, leaving).
    bool IsConnectedAndReady() const;
    bool InLobby() const { return m_State == ClientState::InLobby; }
    bool InRoom() const { return m_State == ClientState::InRoom; }
    const std::string& AppVersion() const { return m_AppVersion; }
    const RelaySettings& Settings() const { return m_Settings; }
    bool JoinLobby();
    const std::vector<RoomInfo>& RoomList() const { return m_RoomList; }

    // The local player's name (kept across rooms; sent to the room on joining).
    const std::string& NickName() const { return m_LocalPlayer.nickName; }
    void SetNickName(const std::string& name);
    void SetUserId(const std::string& userId) { m_LocalPlayer.userId = userId; }

    // Rooms.
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options);
    bool CreateRoom(const std::string& name, const RoomOptions& options);
    bool JoinRoom(const std::string& name);
    // Leaves the current room; the local copies of networked objects are destroyed. `becomeInactive`
    // is accepted for callers that ask for it; an inactive player is treated as gone.
    bool LeaveRoom(bool becomeInactive = false);
    const Room* CurrentRoom() const { return InRoom() ? &m_Room : nullptr; }
    bool IsMasterClient() const;
    // Hands the master role to another player of the room; only the master client may. Every client
    // hears OnMasterClientSwitched (this one inside the call).
    bool SetMasterClient(int actorNumber);
    const Player& LocalPlayer() const { return m_LocalPlayer; }
    int LocalActorNumber() const { return m_LocalPlayer.actorNumber; }

    // Properties. Outside a room a room write is refused; player properties are kept and carried
    // into the next room.
    bool SetRoomProperties(const Value& changes);
    bool SetLocalPlayerProperties(const Value& changes);

    // Events by code, with the sender's actor number on the receiving side.
    bool RaiseEvent(uint8_t code, const Value& content, const RaiseEventOptions& options = {},
                    bool reliable = true);
    // Removes this client's cached events of a code (all codes with -1).
    void RemoveCachedEvents(int code = -1);

    // Networked objects, created by template name on every client of the room. Returns the local
    // copy (awake already) or null. A scene object belongs to the room (owner 0); only the master
    // client creates one.
    Entity* Instantiate(const std::string& templateName, const glm::vec3& position, const glm::quat& rotation,
                        uint8_t group = 0, const Value& data = Value::array());
    Entity* InstantiateSceneObject(const std::string& templateName, const glm::vec3& position,
                                   const glm::quat& rotation, uint8_t group = 0,
                                   const Value& data = Value::array());
    // Destroys a networked object on every client; allowed for its owner and the master client.
    bool Destroy(Entity* entity);
    bool Destroy(NetworkView* view);
    // A fresh view id for an object that this client creates by hand (see NetworkView::SetViewId).
    int AllocateViewId();
    NetworkView* FindView(int viewId) const;

    // Serialisation of owned views with observers, this many times per second (10 by default).
    void SetSerializationRate(int perSecond);
    int SerializationRate() const { return m_SerializationRate; }

    // Callbacks (on this device's frame unless said otherwise).
    Event<> OnConnected;
    Event<> OnConnectedToMaster;
    Event<DisconnectCause> OnConnectionFailed;
    Event<DisconnectCause> OnDisconnected;
    Event<> OnJoinedLobby;
    Event<> OnLeftLobby;
    Event<const std::vector<RoomInfo>&> OnRoomListUpdate;
    Event<> OnCreatedRoom;
    Event<> OnJoinedRoom;
    Event<int, const std::string&> OnJoinRoomFailed;  // code, message
    Event<> OnLeftRoom;
    Event<const Player&> OnPlayerEnteredRoom;
    Event<const Player&> OnPlayerLeftRoom;
    Event<const Player&> OnMasterClientSwitched;
    // The changed keys (null for a removed key); for the writer, inside the write.
    Event<const Value&> OnRoomPropertiesChanged;
    Event<const Player&, const Value&> OnPlayerPropertiesChanged;
    Event<const EventData&> OnEvent;
    Event<const ClientState&> OnStateChanged;

private:
    friend class RelayService;
    friend class NetworkView;

    void SetState(ClientState state);
    bool InMembership() const { return m_Membership != 0; }
    bool CheckCanJoin(const std::string& what) const;
    bool RequestJoin(const std::string& name, const RoomOptions& options, bool create, bool join);
    void ForgetRoom();
    void DestroyNetworkedCopies();
    Entity* SpawnLocal(const std::string& templateName, const glm::vec3& position, const glm::quat& rotation,
                       uint8_t group, const Value& data, int viewId, int owner, int creator);
    bool SendCall(NetworkView& view, const std::string& name, CallTarget target, const Value& list);
    bool SendOwnership(NetworkView& view, int actorNumber);
    void RegisterView(NetworkView& view);
    void SerializeViews();

    // Deliveries from the service (already on this device's frame, for the current membership).
    void ReceiveConnected(bool joinLobby);
    void ReceiveConnectionFailed(DisconnectCause cause);
    void ReceiveConnectionLost();
    void ReceiveLobbyJoined(std::vector<RoomInfo> rooms);
    void ReceiveRoomList(std::vector<RoomInfo> rooms);
    void ReceiveJoined(Room room, int localActor, bool created);
    void ReceiveJoinFailed(int code, const std::string& message);
    void ReceiveLeft();
    void ReceivePlayerEntered(Player player);
    void ReceivePlayerLeft(int actorNumber, int newMaster);
    void ReceiveMasterClient(int actorNumber);
    void ReceiveRoomProperties(const Value& changes);
    void ReceivePlayerProperties(int actorNumber, const Value& changes, uint64_t order);
    void ReceiveEvent(const EventData& event);
    // Whether a peer's creation stays within its template's live limit per creator; a dropped one is
    // remembered so that later messages for it are ignored.
    bool AdmitsCreation(const std::string& templateName, int viewId, int creator);
    void ReceiveCreation(const std::string& templateName, const glm::vec3& position,
                         const glm::quat& rotation, uint8_t group, const Value& data, int viewId, int owner,
                         int creator);
    void ReceiveDestroy(int viewId);
    void ReceiveCall(int viewId, const std::string& name, const Value& list, int sender);
    void ReceiveOwnership(int viewId, int owner);
    void ReceiveSerialization(int viewId, std::vector<StreamItem> items, int sender);

    Device& m_Device;
    RelayService& m_Service;
    RelaySettings m_Settings;
    std::string m_AppVersion;
    ClientState m_State = ClientState::Disconnected;
    uint64_t m_Connection = 0;  // current connection; deliveries for an older one are dropped
    uint64_t m_Membership = 0;  // current room membership, 0 outside a room
    Player m_LocalPlayer;
    Room m_Room;
    std::vector<RoomInfo> m_RoomList;
    std::map<int, Ref<NetworkView>> m_Views;
    std::set<int> m_DroppedViews;                          // peers' creations past their limit
    std::set<std::pair<int, std::string>> m_WarnedFloods;  // creator and template, logged once
    int m_SerializationRate = 10;
    double m_SinceSerialization = 0;
    int m_FrameHook = 0;
};

}  // namespace platform::relay
