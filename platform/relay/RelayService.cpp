/*
 * Runs the server side of a room relay within the process: clients call in directly, room state
 * changes at once, and what clients must hear is posted to the main-thread queue of each receiver.
 * Sessions, keyed by client address, tie a client to its queue, its connection number and the name
 * of its room; rooms hold members, properties, objects and a cache in send order that is replayed
 * to later joiners. A client has to connect before it can enter a lobby or room, since each post
 * looks up its session. Connection and membership numbers let a queued delivery be dropped when
 * the client has moved on meanwhile. Chat uses a separate table by user id but the same delayed
 * posting.
 */
#include "platform/relay/RelayService.h"

#include <algorithm>
#include <exception>

#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "platform/relay/ChatClient.h"
#include "platform/relay/RelayClient.h"

namespace platform::relay {

namespace {

// The service takes no value deeper than the clients may send: a modified client's message would
// otherwise reach, and be copied on, every device of the room.
bool Admits(const Value& value, const char* what) {
    // Each caller asks this before it looks up or changes a room, so a refused value leaves
    // properties, cache and members as they were.
    if (WithinDepthLimit(value)) {
        return true;
    }
    Log::Error(std::string("[Relay] Refused ") + what + " nested deeper than " +
               std::to_string(kMaxValueDepth) + " levels");
    return false;
}

}  // namespace

namespace {

// Size of the id block of one actor. Ids are actor * 1000 + counter, so actor 3 holds 3001 to 3999
// and the room, as actor 0, holds 1 to 999. DestroyObject divides by the same number to get the
// actor back.
constexpr int kViewsPerActor = 1000;

// Posts `work` to run `frames` frames after the next drain of the queue: each drain re-posts it once,
// which keeps the order of everything posted with the same latency.
void PostDelayed(const std::weak_ptr<MainThreadQueue>& queue, int frames, std::function<void()> work) {
    // The queue is held weakly through all the waiting frames, so pending work does not keep it
    // alive; once the queue is gone the work is dropped silently.
    auto target = queue.lock();
    if (!target) {
        return;
    }
    if (frames <= 0) {
        target->Post(std::move(work));
        return;
    }
    // With frames at 2, the first drain runs this wrapper and posts it again with 1, the second
    // posts the work itself, and the third runs it.
    target->Post([queue, frames, work = std::move(work)]() mutable {
        PostDelayed(queue, frames - 1, std::move(work));
    });
}

// Runs one delivery to a client. What a peer sent must never take the receiving device down, so an
// exception thrown while handling it is logged and the delivery dropped.
template <class F>
void DeliverGuarded(const char* what, F&& deliver) {
    try {
        deliver();
    } catch (const std::exception& e) {
        Log::Error(std::string("Relay ") + what + " dropped: " + e.what());
    } catch (...) {
        Log::Error(std::string("Relay ") + what + " dropped: unknown error");
    }
}

// Applies the table as a change to an empty object, so initial properties go through the same
// rules as later updates. Anything that is not an object yields an empty table.
Value WithoutNulls(const Value& table) {
    Value clean = Value::object();
    if (table.is_object()) {
        ApplyPropertyChange(clean, table);
    }
    return clean;
}

}  // namespace

RelayService::~RelayService() = default;

// One instance serves the whole process, built on the first call, so all clients that use it meet
// in the same rooms.
RelayService& RelayService::Shared() {
    static RelayService service;
    return service;
}

std::optional<Value> RelayService::RoomProperties(const std::string& name) const {
    auto it = m_Rooms.find(name);
    if (it == m_Rooms.end()) {
        return std::nullopt;
    }
    return it->second.properties;
}

int RelayService::PlayerCount(const std::string& name) const {
    auto it = m_Rooms.find(name);
    return it == m_Rooms.end() ? 0 : static_cast<int>(it->second.members.size());
}

size_t RelayService::CachedItemCount(const std::string& name) const {
    auto it = m_Rooms.find(name);
    return it == m_Rooms.end() ? 0 : it->second.cache.size();
}

// What the lobby sees of a room. Only properties named in propertiesListedInLobby are copied, and
// a listed key the room does not hold at the moment is left out instead of being sent as null.
RoomInfo RelayService::Listing(const ServerRoom& room) const {
    RoomInfo info;
    info.name = room.name;
    info.playerCount = static_cast<int>(room.members.size());
    info.maxPlayers = room.options.maxPlayers;
    info.isOpen = room.options.isOpen;
    for (const auto& key : room.options.propertiesListedInLobby) {
        if (room.properties.contains(key)) {
            info.customProperties[key] = room.properties[key];
        }
    }
    return info;
}

std::vector<RoomInfo> RelayService::ListedRooms() const {
    std::vector<RoomInfo> rooms;
    for (const auto& [name, room] : m_Rooms) {
        if (room.options.isVisible && !room.members.empty()) {
            rooms.push_back(Listing(room));
        }
    }
    return rooms;
}

// --- delivery ---

void RelayService::Post(RelayClient& client, uint64_t membership, Delivery delivery) {
    Session* session = FindSession(client);
    if (!session) {
        return;
    }
    // Counts what is posted, not what arrives: a delivery dropped later by the checks below is
    // still included.
    ++m_Deliveries;
    // These are copied out because the session may be erased before the delivery runs, as happens
    // on a disconnect. The closure must not hold a pointer to it.
    std::weak_ptr<RelayClient> weak = session->client;
    uint64_t connection = session->connection;
    PostDelayed(session->queue, m_LatencyFrames,
                [weak, connection, membership, delivery = std::move(delivery)] {
                    auto target = weak.lock();
                    // A reconnect gives the client a new number, so messages queued for the
                    // earlier connection end here. Disconnect leaves the client's number alone,
                    // which is why its last messages still get through.
                    if (!target || target->m_Connection != connection) {
                        return;
                    }
                    // Leave sets the client's membership to 0 and every join takes a new one. Room
                    // messages still in the queue are thus discarded after leaving, even if the
                    // client has since entered the same room again.
                    if (membership != 0 && target->m_Membership != membership) {
                        return;
                    }
                    DeliverGuarded("message", [&] { delivery(*target); });
                });
}

void RelayService::PostToMember(const Member& member, Delivery delivery) {
    Post(*member.client, member.membership, std::move(delivery));
}

void RelayService::PostToOthers(ServerRoom& room, const RelayClient& except, const Delivery& delivery) {
    for (const Member& member : room.members) {
        if (member.client != &except) {
            PostToMember(member, delivery);
        }
    }
}

// Takes one snapshot of the listed rooms and sends it whole to each session in the lobby. Call it
// after the change is complete, since the list is read now and not when it is delivered.
void RelayService::PostRoomListToLobby() {
    auto rooms = ListedRooms();
    for (auto& [client, session] : m_Sessions) {
        if (session.inLobby) {
            Post(*const_cast<RelayClient*>(client), 0, [rooms](RelayClient& c) { c.ReceiveRoomList(rooms); });
        }
    }
}

RelayService::Session* RelayService::FindSession(const RelayClient& client) {
    auto it = m_Sessions.find(&client);
    return it == m_Sessions.end() ? nullptr : &it->second;
}

// Gives null when the client has no session, is in no room, or its room no longer exists. The
// operations below treat null as nothing to do. The pointer must not be used after the room is
// erased, as Leave may do.
RelayService::ServerRoom* RelayService::RoomOf(const RelayClient& client) {
    Session* session = FindSession(client);
    if (!session || session->room.empty()) {
        return nullptr;
    }
    auto it = m_Rooms.find(session->room);
    return it == m_Rooms.end() ? nullptr : &it->second;
}

RelayService::Member* RelayService::MemberOf(ServerRoom& room, const RelayClient& client) {
    for (Member& member : room.members) {
        if (member.client == &client) {
            return &member;
        }
    }
    return nullptr;
}

// The master client may act on any object, whoever owns it. For objects owned by the room, with
// owner 0, this is the branch that gives the master control.
bool RelayService::IsControlledBy(const ServerRoom& room, int owner, int actor) const {
    return owner == actor || room.master == actor;
}

// --- connection and lobby ---

bool RelayService::Connect(RelayClient& client) {
    // Creates the session or reuses the one there, then sets each field again, so nothing of an
    // earlier lobby or room carries over. The client must already be owned by a shared_ptr for
    // weak_from_this to yield a usable pointer.
    Session& session = m_Sessions[&client];
    session.client = client.weak_from_this();
    session.queue = client.GetDevice().MainQueuePtr();
    session.connection = m_NextConnection++;
    session.inLobby = false;
    session.room.clear();
    client.m_Connection = session.connection;
    if (m_FailConnect) {
        // The exchange clears the preset failure as it is read, so it hits one connection attempt
        // only. The session is filled in before this point because Post needs its queue to report
        // the failure.
        DisconnectCause cause = *std::exchange(m_FailConnect, std::nullopt);
        Post(client, 0, [cause](RelayClient& c) { c.ReceiveConnectionFailed(cause); });
        return false;
    }
    bool joinLobby = client.Settings().autoJoinLobby;
    Post(client, 0, [joinLobby](RelayClient& c) { c.ReceiveConnected(joinLobby); });
    return true;
}

void RelayService::Disconnect(RelayClient& client) {
    // Leaving comes first: it finds the room through the session and posts through it, so with the
    // session erased the member would stay in the room.
    Leave(client);
    m_Sessions.erase(&client);
}

bool RelayService::LoseConnection(RelayClient& client) {
    if (!FindSession(client)) {
        return false;
    }
    // Posted while the session still exists; it reaches the client on the connection it has now.
    Post(client, 0, [](RelayClient& c) { c.ReceiveConnectionLost(); });
    Disconnect(client);
    return true;
}

void RelayService::Drop(RelayClient& client) {
    Disconnect(client);
}

void RelayService::JoinLobby(RelayClient& client) {
    Session* session = FindSession(client);
    if (!session) {
        return;
    }
    session->inLobby = true;
    auto rooms = ListedRooms();
    Post(client, 0, [rooms](RelayClient& c) { c.ReceiveLobbyJoined(rooms); });
}

// --- rooms ---

uint64_t RelayService::Join(RelayClient& client, const std::string& name, const RoomOptions& options,
                            bool create, bool join) {
    Session* session = FindSession(client);
    if (!session) {
        return 0;
    }
    // A failed join is reported twice: the caller gets 0 at once, and the client gets the code and
    // message later through its queue. The post uses membership 0 because no stay in the room
    // exists yet.
    auto fail = [&](int code, std::string message) {
        Post(client, 0, [code, message](RelayClient& c) { c.ReceiveJoinFailed(code, message); });
        return uint64_t{0};
    };
    if (m_FailJoin) {
        JoinFailure failure = *std::exchange(m_FailJoin, std::nullopt);
        return fail(failure.code, failure.message);
    }
    if (name.empty()) {
        return fail(1, "A room needs a name.");
    }
    auto it = m_Rooms.find(name);
    bool created = false;
    if (it == m_Rooms.end()) {
        if (!create) {
            return fail(2, "No room named " + name + ".");
        }
        ServerRoom room;
        room.name = name;
        room.options = options;
        room.properties = WithoutNulls(options.customRoomProperties);
        it = m_Rooms.emplace(name, std::move(room)).first;
        created = true;
    } else {
        // The two flags pick the mode: create alone insists on a new room, join alone on an
        // existing one, and both together enter the room or make it. The closed and full checks
        // apply only to a room that was already there.
        if (!join) {
            return fail(3, "A room named " + name + " exists already.");
        }
        const ServerRoom& existing = it->second;
        if (!existing.options.isOpen) {
            return fail(4, "The room " + name + " is closed.");
        }
        // A maxPlayers of 0 or less means no limit. With a limit of 4, the fourth player gets in
        // and the fifth is refused.
        if (existing.options.maxPlayers > 0 &&
            static_cast<int>(existing.members.size()) >= existing.options.maxPlayers) {
            return fail(5, "The room " + name + " is full.");
        }
    }
    ServerRoom& room = it->second;
    Member member;
    member.client = &client;
    member.membership = m_NextMembership++;
    member.player = client.LocalPlayer();
    // Numbers are handed out upward and not reused when somebody leaves, so cached entries and
    // view ids of a former member cannot be taken for those of a newcomer.
    member.player.actorNumber = room.nextActor++;
    // This record is copied to other clients, for whom the player is not local. The joiner learns
    // which entry is its own from the actor number sent with the snapshot.
    member.player.isLocal = false;
    member.player.customProperties = WithoutNulls(member.player.customProperties);
    // The properties a joiner brings count as one change, taken now.
    member.player.propertyOrder.clear();
    // Drawn from the same counter as SetPlayerProperties, so any later change gets a higher number
    // than the values brought along.
    const uint64_t joinOrder = m_NextPlayerChange++;
    for (const auto& item : member.player.customProperties.items()) {
        member.player.propertyOrder[item.key()] = joinOrder;
    }
    // A negative master means the room has none, as when it was just created; its first member
    // then takes the role.
    if (room.master < 0) {
        room.master = member.player.actorNumber;
    }
    // Added before the snapshot is built, so the joiner finds itself in the player list. A copy
    // goes into the room, and the local one stays usable for the posts below.
    room.members.push_back(member);
    session->room = name;
    session->inLobby = false;

    // The joiner: the room first, then the cache in send order; everything later follows live.
    Room snapshot;
    snapshot.name = room.name;
    snapshot.customProperties = room.properties;
    snapshot.maxPlayers = room.options.maxPlayers;
    snapshot.isOpen = room.options.isOpen;
    snapshot.isVisible = room.options.isVisible;
    snapshot.masterClientActor = room.master;
    snapshot.propertiesListedInLobby = room.options.propertiesListedInLobby;
    for (const Member& m : room.members) {
        Player p = m.player;
        // The master flag is worked out for the snapshot from room.master, which is the value the
        // service itself goes by.
        p.isMasterClient = p.actorNumber == room.master;
        snapshot.players[p.actorNumber] = p;
    }
    int actor = member.player.actorNumber;
    // Must match the number in the posts that follow; otherwise Post's check would drop the
    // snapshot and the replay on arrival.
    client.m_Membership = member.membership;
    PostToMember(member,
                 [snapshot, actor, created](RelayClient& c) { c.ReceiveJoined(snapshot, actor, created); });
    PostReplay(room, member);

    Player entered = member.player;
    PostToOthers(room, client, [entered](RelayClient& c) { c.ReceivePlayerEntered(entered); });
    PostRoomListToLobby();
    return member.membership;
}

// Sends the cache to one joiner in the order it was filled, so a creation arrives before the
// buffered calls made on that object afterwards. Cached events go out whatever receiver group they
// were first raised for.
void RelayService::PostReplay(const ServerRoom& room, const Member& joiner) {
    for (const CacheEntry& entry : room.cache) {
        switch (entry.kind) {
            case CacheEntry::Kind::Event: {
                EventData event = entry.event;
                PostToMember(joiner, [event](RelayClient& c) { c.ReceiveEvent(event); });
                break;
            }
            case CacheEntry::Kind::Creation: {
                // The cache entry holds only the view id and the details come from the object
                // record. A late joiner therefore gets the current owner within the creation, with
                // no extra ownership message.
                auto found = room.objects.find(entry.viewId);
                if (found == room.objects.end()) {
                    break;
                }
                ObjectRecord r = found->second;
                PostToMember(joiner, [r](RelayClient& c) {
                    c.ReceiveCreation(r.templateName, r.position, r.rotation, r.group, r.data, r.viewId,
                                      r.owner, r.creator);
                });
                break;
            }
            case CacheEntry::Kind::Call: {
                int viewId = entry.viewId;
                std::string name = entry.callName;
                Value list = entry.list;
                int sender = entry.sender;
                PostToMember(joiner, [viewId, name, list, sender](RelayClient& c) {
                    c.ReceiveCall(viewId, name, list, sender);
                });
                break;
            }
        }
    }
}

void RelayService::Leave(RelayClient& client) {
    Session* session = FindSession(client);
    ServerRoom* room = RoomOf(client);
    if (!session || !room) {
        return;
    }
    Member* member = MemberOf(*room, client);
    // Read before the erase below, which leaves the member pointer dangling. The rest of the
    // method works with this number alone.
    int actor = member ? member->player.actorNumber : -1;
    std::erase_if(room->members, [&client](const Member& m) { return m.client == &client; });
    session->room.clear();
    client.m_Membership = 0;

    if (room->options.cleanupCacheOnLeave) {
        // Only events go by sender. Buffered calls belong to their object: they vanish with it in
        // RemoveObject and stay if it stays, even when the leaver sent them.
        std::erase_if(room->cache, [actor](const CacheEntry& e) {
            return e.kind == CacheEntry::Kind::Event && e.sender == actor;
        });
        std::vector<int> leaverObjects;
        for (const auto& [viewId, object] : room->objects) {
            // Goes by creator, not owner: an object handed to another player still disappears with
            // the one who made it, while room objects, with creator 0, remain.
            if (object.creator == actor) {
                leaverObjects.push_back(viewId);
            }
        }
        // The ids are gathered first because RemoveObject erases from the map that the loop above
        // walks.
        for (int viewId : leaverObjects) {
            RemoveObject(*room, viewId);
            PostToOthers(*room, client, [viewId](RelayClient& c) { c.ReceiveDestroy(viewId); });
        }
    }
    // Objects the leaver still owned now belong to the room.
    for (auto& [viewId, object] : room->objects) {
        if (object.owner == actor) {
            object.owner = 0;
            int id = viewId;
            PostToOthers(*room, client, [id](RelayClient& c) { c.ReceiveOwnership(id, 0); });
        }
    }
    // The remaining member with the lowest actor number takes over: from 8, 3 and 5 it is 3. If
    // nobody is left the master stays -1.
    if (room->master == actor) {
        room->master = -1;
        for (const Member& m : room->members) {
            if (room->master < 0 || m.player.actorNumber < room->master) {
                room->master = m.player.actorNumber;
            }
        }
    }
    int newMaster = room->master;
    // Sent after the destroy and ownership messages, so the others have settled the leaver's
    // objects when they hear of the departure. The master is included whether or not it changed.
    PostToOthers(*room, client,
                 [actor, newMaster](RelayClient& c) { c.ReceivePlayerLeft(actor, newMaster); });
    if (room->members.empty()) {
        // The name is copied because the original lives in the room being erased. After this the
        // room pointer is invalid, so nothing below may use it.
        std::string name = room->name;
        m_Rooms.erase(name);
    }
    // Posted with membership 0, since the client's own was cleared above and a delivery bound to
    // the old stay would be dropped.
    Post(client, 0, [](RelayClient& c) { c.ReceiveLeft(); });
    PostRoomListToLobby();
}

void RelayService::RemoveObject(ServerRoom& room, int viewId) {
    room.objects.erase(viewId);
    std::erase_if(room.cache, [viewId](const CacheEntry& e) {
        // Events are kept whatever their viewId holds, as the field is not set for them. Creations
        // and buffered calls of the view go together, so no call is replayed for a removed object.
        return e.kind != CacheEntry::Kind::Event && e.viewId == viewId;
    });
}

// --- properties and events ---

void RelayService::SetRoomProperties(RelayClient& client, const Value& changes) {
    if (!Admits(changes, "room properties")) {
        return;
    }
    ServerRoom* room = RoomOf(client);
    if (!room) {
        return;
    }
    ApplyPropertyChange(room->properties, changes);
    // The sender is skipped here and in the other property and object operations, so it gets no
    // echo of its own change.
    PostToOthers(*room, client, [changes](RelayClient& c) { c.ReceiveRoomProperties(changes); });
    for (const auto& key : room->options.propertiesListedInLobby) {
        // One changed key that the lobby shows is enough, as the list is sent whole; the break
        // avoids sending it again for each further key.
        if (changes.contains(key)) {
            PostRoomListToLobby();
            break;
        }
    }
}

uint64_t RelayService::SetPlayerProperties(RelayClient& client, const Value& changes) {
    if (!Admits(changes, "player properties")) {
        return 0;
    }
    ServerRoom* room = RoomOf(client);
    if (!room) {
        return 0;
    }
    Member* member = MemberOf(*room, client);
    if (!member) {
        return 0;
    }
    // The service numbers the changes in the order it takes them. The caller gets the same number
    // that the others receive, so all sides can order changes to one player alike; 0 is returned
    // if nothing was applied.
    const uint64_t order = m_NextPlayerChange++;
    ApplyPlayerPropertyChange(member->player, changes, order);
    int actor = member->player.actorNumber;
    PostToOthers(*room, client, [actor, changes, order](RelayClient& c) {
        c.ReceivePlayerProperties(actor, changes, order);
    });
    return order;
}

void RelayService::RaiseEvent(RelayClient& client, const EventData& event, const RaiseEventOptions& options) {
    if (!Admits(event.content, "an event")) {
        return;
    }
    ServerRoom* room = RoomOf(client);
    Member* sender = room ? MemberOf(*room, client) : nullptr;
    if (!sender) {
        return;
    }
    EventData stamped = event;
    // The sender is set from the room's own member record, overwriting whatever the caller put in
    // the event.
    stamped.sender = sender->player.actorNumber;
    // This mode only clears: it removes this sender's cached events with the same code and
    // returns, so the event itself reaches nobody.
    if (options.caching == EventCaching::RemoveFromRoomCache) {
        std::erase_if(room->cache, [&stamped](const CacheEntry& e) {
            return e.kind == CacheEntry::Kind::Event && e.sender == stamped.sender &&
                   e.event.code == stamped.code;
        });
        return;
    }
    if (options.caching == EventCaching::AddToRoomCache) {
        CacheEntry entry;
        entry.kind = CacheEntry::Kind::Event;
        entry.sender = stamped.sender;
        entry.event = stamped;
        room->cache.push_back(std::move(entry));
    }
    Delivery delivery = [stamped](RelayClient& c) { c.ReceiveEvent(stamped); };
    for (const Member& member : room->members) {
        bool isSender = member.client == &client;
        bool receives =
            options.receivers == ReceiverGroup::All ||
            (options.receivers == ReceiverGroup::Others && !isSender) ||
            (options.receivers == ReceiverGroup::MasterClient && member.player.actorNumber == room->master);
        // Unlike the other room messages, an event can come back to its sender: for All, and for
        // MasterClient when the sender is the master. It then arrives through the queue like
        // everyone else's.
        if (receives) {
            PostToMember(member, delivery);
        }
    }
}

void RelayService::RemoveCachedEvents(RelayClient& client, int code) {
    ServerRoom* room = RoomOf(client);
    Member* sender = room ? MemberOf(*room, client) : nullptr;
    if (!sender) {
        return;
    }
    int actor = sender->player.actorNumber;
    std::erase_if(room->cache, [actor, code](const CacheEntry& e) {
        // A negative code removes all of this client's cached events; otherwise only those with
        // that code go. Events of other members stay.
        return e.kind == CacheEntry::Kind::Event && e.sender == actor && (code < 0 || e.event.code == code);
    });
}

// --- networked objects ---

int RelayService::AllocateViewId(RelayClient& client, bool forRoom) {
    ServerRoom* room = RoomOf(client);
    Member* member = room ? MemberOf(*room, client) : nullptr;
    if (!member) {
        return 0;
    }
    int actor = forRoom ? 0 : member->player.actorNumber;
    int& counter = room->viewCounters[actor];
    // Refuses once the counter has reached 999, because 1000 would run into the next actor's
    // block: 3 * 1000 + 1000 is actor 4's base. Numbers are not given back when an object is
    // destroyed.
    if (counter + 1 >= kViewsPerActor) {
        Log::Error("No view ids left for actor " + std::to_string(actor));
        return 0;
    }
    // Raised before use, so the first id ends in 1 and the room's block never yields 0, which
    // callers read as failure.
    ++counter;
    return actor * kViewsPerActor + counter;
}

int RelayService::CreateObject(RelayClient& client, const ObjectRecord& record, bool sceneObject) {
    if (!Admits(record.data, "creation data")) {
        return 0;
    }
    ServerRoom* room = RoomOf(client);
    Member* member = room ? MemberOf(*room, client) : nullptr;
    if (!member) {
        return 0;
    }
    int actor = member->player.actorNumber;
    if (sceneObject && room->master != actor) {
        Log::Error("Only the master client creates room objects");
        return 0;
    }
    int viewId = AllocateViewId(client, sceneObject);
    if (viewId == 0) {
        return 0;
    }
    // The record's id, owner and creator are replaced by the service's own values. Owner and
    // creator 0 mark a room object, which outlives the player who made it.
    ObjectRecord stored = record;
    stored.viewId = viewId;
    stored.owner = sceneObject ? 0 : actor;
    stored.creator = sceneObject ? 0 : actor;
    room->objects[viewId] = stored;
    CacheEntry entry;
    entry.kind = CacheEntry::Kind::Creation;
    entry.sender = actor;
    entry.viewId = viewId;
    // Cached after the record is stored, since the replay looks the object up by id.
    room->cache.push_back(std::move(entry));
    PostToOthers(*room, client, [stored](RelayClient& c) {
        c.ReceiveCreation(stored.templateName, stored.position, stored.rotation, stored.group, stored.data,
                          stored.viewId, stored.owner, stored.creator);
    });
    return viewId;
}

bool RelayService::DestroyObject(RelayClient& client, int viewId) {
    ServerRoom* room = RoomOf(client);
    Member* member = room ? MemberOf(*room, client) : nullptr;
    if (!member) {
        return false;
    }
    int actor = member->player.actorNumber;
    auto found = room->objects.find(viewId);
    // A view made by hand is known to the service only through its id, which names its allocator.
    int owner = found != room->objects.end() ? found->second.owner : viewId / kViewsPerActor;
    if (!IsControlledBy(*room, owner, actor)) {
        Log::Error("Refused to destroy view " + std::to_string(viewId) + " for actor " +
                   std::to_string(actor) + ": not its owner or the master client");
        return false;
    }
    RemoveObject(*room, viewId);
    PostToOthers(*room, client, [viewId](RelayClient& c) { c.ReceiveDestroy(viewId); });
    return true;
}

void RelayService::Call(RelayClient& client, int viewId, const std::string& name, const Value& list,
                        CallTarget target) {
    if (!Admits(list, "call arguments")) {
        return;
    }
    ServerRoom* room = RoomOf(client);
    Member* member = room ? MemberOf(*room, client) : nullptr;
    if (!member) {
        return;
    }
    int sender = member->player.actorNumber;
    // Both buffered targets are stored alike and differ only for the sender, who is never sent the
    // call here. Later joiners receive it from the cache.
    if (target == CallTarget::AllBuffered || target == CallTarget::OthersBuffered) {
        CacheEntry entry;
        entry.kind = CacheEntry::Kind::Call;
        entry.sender = sender;
        entry.viewId = viewId;
        entry.callName = name;
        entry.list = list;
        room->cache.push_back(std::move(entry));
    }
    Delivery delivery = [viewId, name, list, sender](RelayClient& c) {
        c.ReceiveCall(viewId, name, list, sender);
    };
    for (const Member& m : room->members) {
        if (m.client == &client) {
            continue;  // the sender ran it already when the target includes it
        }
        // If the sender is itself the master, this skips everyone else and nothing is posted.
        if (target == CallTarget::MasterClient && m.player.actorNumber != room->master) {
            continue;
        }
        PostToMember(m, delivery);
    }
}

bool RelayService::TransferOwnership(RelayClient& client, int viewId, int newOwner) {
    ServerRoom* room = RoomOf(client);
    Member* member = room ? MemberOf(*room, client) : nullptr;
    if (!member) {
        return false;
    }
    auto found = room->objects.find(viewId);
    if (found == room->objects.end()) {
        Log::Error("Ownership of view " + std::to_string(viewId) + " cannot move: the room does not know it");
        return false;
    }
    int actor = member->player.actorNumber;
    if (!IsControlledBy(*room, found->second.owner, actor)) {
        Log::Error("Refused ownership change of view " + std::to_string(viewId) + " by actor " +
                   std::to_string(actor) + ": not its owner or the master client");
        return false;
    }
    // Changes the stored record, so later control checks and replays use the new owner. The
    // creator is untouched, and with it the cleanup when that player leaves.
    found->second.owner = newOwner;
    PostToOthers(*room, client, [viewId, newOwner](RelayClient& c) { c.ReceiveOwnership(viewId, newOwner); });
    return true;
}

// The service checks the sender itself: a client that only believes it is master is refused.
bool RelayService::SetMasterClient(RelayClient& client, int actorNumber) {
    ServerRoom* room = RoomOf(client);
    Member* member = room ? MemberOf(*room, client) : nullptr;
    if (!member) {
        return false;
    }
    int actor = member->player.actorNumber;
    if (room->master != actor) {
        Log::Error("Refused master client change by actor " + std::to_string(actor) +
                   ": not the master client");
        return false;
    }
    // The new master must be a member now, or the room would be led by an actor number that nobody
    // holds.
    bool known = std::any_of(room->members.begin(), room->members.end(),
                             [actorNumber](const Member& m) { return m.player.actorNumber == actorNumber; });
    if (!known) {
        return false;
    }
    room->master = actorNumber;
    PostToOthers(*room, client, [actorNumber](RelayClient& c) { c.ReceiveMasterClient(actorNumber); });
    return true;
}

void RelayService::Serialize(RelayClient& client, int viewId, std::vector<StreamItem> items) {
    ServerRoom* room = RoomOf(client);
    Member* member = room ? MemberOf(*room, client) : nullptr;
    if (!member) {
        return;
    }
    int sender = member->player.actorNumber;
    // One immutable copy is shared by all receivers' deliveries instead of duplicating the items
    // for each, and it lives until the last delivery is gone. Nothing is cached, so later joiners
    // do not get it.
    auto shared = std::make_shared<const std::vector<StreamItem>>(std::move(items));
    PostToOthers(*room, client, [viewId, shared, sender](RelayClient& c) {
        c.ReceiveSerialization(viewId, *shared, sender);
    });
}

// --- chat ---

void RelayService::RegisterChat(const std::string& userId, const std::shared_ptr<ChatClient>& client) {
    // The latest registration for a user id replaces the earlier one. The table holds clients
    // weakly and does not keep them alive.
    m_Chat[userId] = client;
}

void RelayService::UnregisterChat(const std::string& userId, const ChatClient* client) {
    auto it = m_Chat.find(userId);
    if (it != m_Chat.end()) {
        auto current = it->second.lock();
        // Erases only an expired entry or the caller's own. If a second client has registered
        // under the same id, the first one signing off late must not remove it.
        if (!current || current.get() == client) {
            m_Chat.erase(it);
        }
    }
}

bool RelayService::RouteChatMessage(const std::string& from, const std::string& to, const Value& message) {
    auto it = m_Chat.find(to);
    if (it == m_Chat.end()) {
        return false;
    }
    auto target = it->second.lock();
    if (!target) {
        // The client went away without unregistering, so its stale entry is removed here and the
        // user counts as not reachable.
        m_Chat.erase(it);
        return false;
    }
    ++m_Deliveries;
    std::weak_ptr<ChatClient> weak = target;
    PostDelayed(target->Queue(), m_LatencyFrames, [weak, from, message] {
        if (auto c = weak.lock()) {
            DeliverGuarded("chat message", [&] { c->Receive(from, message); });
        }
    });
    // True means the message was queued, not received: if the client is destroyed before the delay
    // is over, the message is dropped.
    return true;
}

}  // namespace platform::relay
