#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/relay/RelayStream.h"
#include "platform/relay/RelayTypes.h"

namespace platform::relay {

class RelayClient;
class ChatClient;

// The in-process relay service shared by the devices of a process: rooms, their properties, event
// cache, networked objects and the lobby, plus the private chat hub. It keeps the authoritative
// state; what it sends a client is posted to that client's device queue, so it arrives on the
// device's frame, in the order it was sent (one ordered stream per sender).
class RelayService {
public:
    RelayService() = default;
    ~RelayService();
    RelayService(const RelayService&) = delete;
    RelayService& operator=(const RelayService&) = delete;

    // The service that every device's RelayClient uses.
    static RelayService& Shared();

    // Holds every delivery back for this many extra frames of the receiving device.
    void SetLatencyFrames(int frames) { m_LatencyFrames = frames < 0 ? 0 : frames; }
    int LatencyFrames() const { return m_LatencyFrames; }

    // Scripted failures for tests: the next connect or join fails.
    void FailNextConnect(DisconnectCause cause = DisconnectCause::ServerUnreachable) {
        m_FailConnect = cause;
    }
    void FailNextJoin(int code, std::string message) { m_FailJoin = JoinFailure{code, std::move(message)}; }
    // Scripted for tests: drops a connected client's connection now. The service takes it out of its
    // room as a leaver; the client hears OnDisconnected(ConnectionLost) on its next frame and can
    // connect again at once. False when the client is not connected.
    bool LoseConnection(RelayClient& client);

    // Inspection.
    bool HasRoom(const std::string& name) const { return m_Rooms.count(name) > 0; }
    std::optional<Value> RoomProperties(const std::string& name) const;
    int PlayerCount(const std::string& name) const;
    size_t CachedItemCount(const std::string& name) const;
    std::vector<RoomInfo> ListedRooms() const;
    // Deliveries posted to clients so far.
    uint64_t DeliveryCount() const { return m_Deliveries; }

    // Chat: routes a private message to the chat client of a user id; false when nobody with that id
    // is connected.
    bool RouteChatMessage(const std::string& from, const std::string& to, const Value& message);
    void RegisterChat(const std::string& userId, const std::shared_ptr<ChatClient>& client);
    void UnregisterChat(const std::string& userId, const ChatClient* client);

private:
    friend class RelayClient;

    struct Session {
        std::weak_ptr<RelayClient> client;
        MainThreadQueuePtr queue;
        uint64_t connection = 0;
        bool inLobby = false;
        std::string room;  // empty outside a room
    };
    struct Member {
        RelayClient* client = nullptr;
        uint64_t membership = 0;
        Player player;
    };
    struct ObjectRecord {
        int viewId = 0;
        std::string templateName;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        uint8_t group = 0;
        Value data;
        int owner = 0;
        int creator = 0;
    };
    struct CacheEntry {
        enum class Kind { Event, Creation, Call } kind = Kind::Event;
        int sender = 0;
        int viewId = 0;
        EventData event;
        std::string callName;
        Value list;
    };
    struct ServerRoom {
        std::string name;
        RoomOptions options;
        Value properties = Value::object();
        std::vector<Member> members;  // in joining order
        int nextActor = 1;
        int master = -1;
        std::vector<CacheEntry> cache;  // in send order
        std::map<int, ObjectRecord> objects;
        std::map<int, int> viewCounters;  // per actor (0: the room)
    };
    struct JoinFailure {
        int code;
        std::string message;
    };
    using Delivery = std::function<void(RelayClient&)>;

    // Calls from clients (on the sender's frame).
    bool Connect(RelayClient& client);
    void Disconnect(RelayClient& client);
    void Drop(RelayClient& client);
    void JoinLobby(RelayClient& client);
    uint64_t Join(RelayClient& client, const std::string& name, const RoomOptions& options, bool create,
                  bool join);
    void Leave(RelayClient& client);
    void SetRoomProperties(RelayClient& client, const Value& changes);
    // Answers the number the change was given in the service's order of player changes (0 when refused).
    uint64_t SetPlayerProperties(RelayClient& client, const Value& changes);
    void RaiseEvent(RelayClient& client, const EventData& event, const RaiseEventOptions& options);
    void RemoveCachedEvents(RelayClient& client, int code);
    int CreateObject(RelayClient& client, const ObjectRecord& record, bool sceneObject);
    bool DestroyObject(RelayClient& client, int viewId);
    void Call(RelayClient& client, int viewId, const std::string& name, const Value& list, CallTarget target);
    bool TransferOwnership(RelayClient& client, int viewId, int newOwner);
    bool SetMasterClient(RelayClient& client, int actorNumber);
    void Serialize(RelayClient& client, int viewId, std::vector<StreamItem> items);
    int AllocateViewId(RelayClient& client, bool forRoom);

    Session* FindSession(const RelayClient& client);
    ServerRoom* RoomOf(const RelayClient& client);
    Member* MemberOf(ServerRoom& room, const RelayClient& client);
    bool IsControlledBy(const ServerRoom& room, int owner, int actor) const;

    // Posts to a client; `membership` 0 for connection-level deliveries.
    void Post(RelayClient& client, uint64_t membership, Delivery delivery);
    void PostToMember(const Member& member, Delivery delivery);
    void PostToOthers(ServerRoom& room, const RelayClient& except, const Delivery& delivery);
    void PostReplay(const ServerRoom& room, const Member& joiner);
    void PostRoomListToLobby();
    RoomInfo Listing(const ServerRoom& room) const;
    void RemoveObject(ServerRoom& room, int viewId);

    std::map<const RelayClient*, Session> m_Sessions;
    std::map<std::string, ServerRoom> m_Rooms;
    std::map<std::string, std::weak_ptr<ChatClient>> m_Chat;
    uint64_t m_NextConnection = 1;
    uint64_t m_NextMembership = 1;
    uint64_t m_Deliveries = 0;
    uint64_t m_NextPlayerChange = 1;
    int m_LatencyFrames = 0;
    std::optional<DisconnectCause> m_FailConnect;
    std::optional<JoinFailure> m_FailJoin;
};

}  // namespace platform::relay
