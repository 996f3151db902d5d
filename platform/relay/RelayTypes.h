#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::relay {

// Property tables, event contents and call arguments are JSON-like values: bool, integers, floats,
// text, arrays and maps. In a property change, null means "remove this key".
using Value = nlohmann::json;

// Where a client stands with the relay service.
enum class ClientState {
    Disconnected,
    Connecting,
    ConnectedToMaster,
    JoiningLobby,
    InLobby,
    JoiningRoom,
    InRoom,
    LeavingRoom,
    Disconnecting,
};
const char* ToString(ClientState state);

enum class DisconnectCause {
    None,
    ClientDisconnect,   // the application asked for it
    ServerUnreachable,  // a scripted connection failure
    InvalidSettings,    // no application id
    ServiceShutDown,    // the device went away
    ConnectionLost,     // the connection dropped while connected (scripted by tests)
};
const char* ToString(DisconnectCause cause);

// Who receives a raised event.
enum class ReceiverGroup { Others, All, MasterClient };
// Whether an event is kept in the room cache for players who join later.
enum class EventCaching { DoNotCache, AddToRoomCache, RemoveFromRoomCache };

struct RaiseEventOptions {
    ReceiverGroup receivers = ReceiverGroup::Others;
    EventCaching caching = EventCaching::DoNotCache;
};

// Who runs a remote call. The buffered targets also reach players who join later, in send order.
enum class CallTarget { All, Others, MasterClient, AllBuffered, OthersBuffered };

// Connection settings of the application.
struct RelaySettings {
    std::string appId = "tessel-relay";
    std::string chatAppId = "tessel-chat";
    std::string region = "eu";
    bool autoJoinLobby = true;  // enter the default lobby after connecting and after leaving a room
};

struct RoomOptions {
    int maxPlayers = 0;  // 0: no limit
    bool isOpen = true;
    bool isVisible = true;
    Value customRoomProperties = Value::object();  // used only when the room is created
    std::vector<std::string> propertiesListedInLobby;
    bool cleanupCacheOnLeave = true;  // remove a leaving player's cached events and objects
};

// A player as a client sees it.
struct Player {
    int actorNumber = -1;
    std::string nickName;
    std::string userId;
    Value customProperties = Value::object();
    // For each key, the relay service's number of the change that last wrote it: the service numbers
    // every player's changes in the one order it takes them, so clients that hear two players' changes
    // in different orders can still agree which came first. 0 where unknown.
    std::map<std::string, uint64_t> propertyOrder;
    bool isLocal = false;
    bool isMasterClient = false;

    // The largest number among these keys, 0 when none is known.
    uint64_t OrderOf(std::initializer_list<const char*> keys) const;
};

// A room entry of the lobby's list.
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    Value customProperties = Value::object();  // only the lobby-listed keys
};

// A client's copy of the room it is in.
struct Room {
    std::string name;
    Value customProperties = Value::object();
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    int masterClientActor = -1;
    std::vector<std::string> propertiesListedInLobby;
    std::map<int, Player> players;  // by actor number

    int PlayerCount() const { return static_cast<int>(players.size()); }
    const Player* GetPlayer(int actorNumber) const;
};

// A received event: its code, content and the sender's actor number (0 for the service itself).
struct EventData {
    uint8_t code = 0;
    Value content;
    int sender = 0;
};

// What a remote call's receiver knows about it.
struct CallInfo {
    int sender = 0;     // actor number of the client that sent the call
    int64_t frame = 0;  // receiver's frame count when it ran
};

// Applies a property change to a table: null values remove their key.
void ApplyPropertyChange(Value& table, const Value& change);
// Applies a change the service numbered `order` to a player's properties and their numbers.
void ApplyPlayerPropertyChange(Player& player, const Value& change, uint64_t order);

// How deeply arrays and maps may nest in a value that travels between clients. Copying, comparing
// and writing a value recurse once per level, so a deeper one (sent by a broken or hostile client)
// could exhaust the stack of every device it reaches; the relay refuses it where it enters.
constexpr int kMaxValueDepth = 64;

// Whether the value nests at most kMaxValueDepth levels (a scalar is depth 0). Walks the value
// without recursing and stops as soon as it is too deep.
bool WithinDepthLimit(const Value& value);

// A peer's JSON text (a property, an event or a call argument that holds a record as text): parsed
// only when it nests at most kMaxValueDepth levels and is well formed; otherwise none, with the
// reason in `error`.
std::optional<Value> ParsePeerText(std::string_view text, std::string* error = nullptr);

}  // namespace platform::relay
