/*
 * Keeps the relay room and the platform room in step through a chain of asynchronous answers. A
 * request records the wanted relay name, the relay's connected, lobby and joined events carry it
 * forward, and the joined room's properties then decide whether a platform room is joined or
 * created. The sign-in path skips the relay and goes straight to creating a platform room. The
 * steps share the two per-device statics, so the name must be set before a lobby event or a
 * creation answer reads it.
 */
#include "rooms/room/RoomStateController.h"

#include "app/BuildManager.h"
#include "app/seams/AppSeams.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/relay/RelayClient.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/Utf8.h"

namespace tessel {

namespace {

using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformClient;
using platform::headsetplatform::PlatformRoom;
using platform::headsetplatform::PlatformUser;
using platform::headsetplatform::RoomJoinPolicy;
using platform::relay::RelayClient;
using LogLevel = TesselLoggingView::LogLevel;

void LogMultiplayer(const std::string& text, LogLevel level = LogLevel::Info) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, level);
}

// The platform reports an error as the answer's message and as the error itself; both are logged,
// as the two may differ on a real platform.
void LogErrorTwice(const std::string& prefix, const std::string& text) {
    LogMultiplayer(prefix + text, LogLevel::Error);
    LogMultiplayer(prefix + text, LogLevel::Error);
}

// 32-bit FNV-1a over the text's UTF-8 bytes.
uint32_t TextHash(const std::string& text) {
    // An empty text returns this starting value, 0x811C9DC5, unchanged. The product wraps modulo
    // 2^32, as the algorithm requires, and reading bytes as unsigned keeps those above 0x7F from
    // being sign-extended into the upper bits.
    uint32_t hash = 2166136261u;
    for (unsigned char byte : text) {
        hash ^= byte;
        hash *= 16777619u;
    }
    return hash;
}

uint32_t ReverseBytes(uint32_t value) {
    // Swaps the byte order, so 0x811C9DC5 becomes 0xC59D1C81.
    return (value >> 24) | ((value >> 8) & 0x0000ff00u) | ((value << 8) & 0x00ff0000u) | (value << 24);
}

uint64_t NonNegative31BitDraw() {
    // The mask keeps the low 31 bits, so bit 31 is clear and the value would also fit a signed
    // 32-bit integer.
    return platform::crypto::SecureRandom::NextUInt64() & 0x7fffffffu;
}

}  // namespace

// --- platform rooms ---

void RoomStateController::GetCurrentOculusRoom(RoomCallback onRoom, ErrorCallback onError) {
    PlatformClient::Current().GetCurrentRoom(
        [onRoom = std::move(onRoom), onError = std::move(onError)](const Message<PlatformRoom>& message) {
            if (message.IsError()) {
                const std::string& text = message.GetError().message;
                LogErrorTwice("Error in Get Current Room: ", text);
                if (onError) {
                    onError(text);
                }
                return;
            }
            // Either callback may be empty, and calling an empty std::function throws, hence the
            // test before each call.
            if (onRoom) {
                onRoom(message.Data());
            }
        });
}

void RoomStateController::GetRoomData(uint64_t roomId, ErrorCallback onError, RoomCallback onRoom) {
    // Unlike GetCurrentOculusRoom this logs nothing, so a failure without an error callback passes
    // silently. The callbacks also come in the opposite order, error first.
    PlatformClient::Current().GetRoom(roomId, [onError = std::move(onError), onRoom = std::move(onRoom)](
                                                  const Message<PlatformRoom>& message) {
        if (message.IsError()) {
            if (onError) {
                onError(message.GetError().message);
            }
            return;
        }
        if (onRoom) {
            onRoom(message.Data());
        }
    });
}

void RoomStateController::LeaveOculusRoom(std::function<void()> onLeft) {
    // Leaving needs the room's id, so the current room is asked for first. If either request fails
    // the error is only logged and `onLeft` never runs, so callers must not rely on it for
    // cleanup.
    GetCurrentOculusRoom([onLeft = std::move(onLeft)](const PlatformRoom& room) {
        PlatformClient::Current().LeaveRoom(room.id, [onLeft](const Message<PlatformRoom>& message) {
            if (message.IsError()) {
                LogErrorTwice("Error in Leave Room: ", message.GetError().message);
                return;
            }
            LogMultiplayer("Left platform room " + std::to_string(message.Data().id));
            if (onLeft) {
                onLeft();
            }
        });
    });
}

std::function<void(const Message<PlatformRoom>&)> RoomStateController::WhileAlive(
    void (RoomStateController::*handler)(const Message<PlatformRoom>&)) {
    // The reference is captured by value and tested when the answer arrives, since the component
    // may have been destroyed in between. A captured raw `this` would dangle then.
    platform::Ref<RoomStateController> self(this);
    return [self, handler](const Message<PlatformRoom>& message) {
        if (self) {
            (self.Get()->*handler)(message);
        }
    };
}

void RoomStateController::GetLoggedInUserCallback(const Message<PlatformUser>& message) {
    LogMultiplayer("Got logged in user");
    if (message.IsError()) {
        LogErrorTwice("Error in GetLoggedInUserCallback: ", message.GetError().message);
        return;
    }
    // The name has to be in place before the room is created, because OnCreateRoom reads it to
    // fill the data store. A failed sign-in returns above and leaves the earlier name as it was.
    CurrentPhotonRoomId = message.Data().userName;
    CreateOculusRoom(false);
}

void RoomStateController::JoinOculusRoom(uint64_t roomId) {
    LogMultiplayer("Joining platform room " + std::to_string(roomId));
    PlatformClient::Current().JoinRoom(roomId, true, WhileAlive(&RoomStateController::OnJoinOculusRoom));
}

void RoomStateController::CreateOculusRoom(bool subscribeToUpdates) {
    // The Everyone policy lets other users enter with nothing more than the id they read from the
    // relay room. OnCreateRoom receives the answer.
    PlatformClient::Current().CreateAndJoinPrivateRoom(RoomJoinPolicy::Everyone, MAX_USERS,
                                                       subscribeToUpdates,
                                                       WhileAlive(&RoomStateController::OnCreateRoom));
}

void RoomStateController::OnJoinOculusRoom(const Message<PlatformRoom>& message) {
    if (message.IsError()) {
        LogMultiplayer(message.GetError().message, LogLevel::Error);
        // The room named by the relay could not be entered, so the user gets a new one instead.
        // CurrentOculusRoomId keeps its old value until OnCreateRoom succeeds.
        CreateOculusRoom(true);
        return;
    }
    const PlatformRoom& room = message.Data();
    // A platform room can come without an owner, so the field is tested before its id is read.
    std::string owner = room.owner ? std::to_string(room.owner->id) : "none";
    LogMultiplayer("Joined platform room " + std::to_string(room.id) + " owner: " + owner +
                   " count: " + std::to_string(room.users.size()));
    CurrentOculusRoomId = room.id;
    auto& relay = RelayClient::Current();
    // Only the master writes the shared property; the other clients just read it. The id is
    // written back in plain decimal, so a property of "042" becomes "42" after the join.
    if (relay.IsMasterClient()) {
        relay.SetRoomProperties({{OculusRoomIdKey, std::to_string(room.id)}});
    }
    LogMultiplayer("Successfully joined platform room " + std::to_string(room.id));
}

void RoomStateController::OnCreateRoom(const Message<PlatformRoom>& message) {
    if (message.IsError()) {
        LogMultiplayer(message.GetError().message, LogLevel::Error);
        return;
    }
    const PlatformRoom& room = message.Data();
    LogMultiplayer("Created platform room " + std::to_string(room.id));
    CurrentOculusRoomId = room.id;
    // The name is read now, not when the creation was requested. If LeavePhotonRoom cleared it
    // meanwhile, an empty text is stored.
    PlatformClient::Current().UpdateRoomDataStore(room.id,
                                                  {{PhotonRoomIdKey, CurrentPhotonRoomId->value_or("")}},
                                                  WhileAlive(&RoomStateController::OnUpdateRoomData));
}

void RoomStateController::OnUpdateRoomData(const Message<PlatformRoom>& message) {
    if (message.IsError()) {
        LogErrorTwice("In OnCreateRoom, error in update room data: ", message.GetError().message);
        return;
    }
    const PlatformRoom& room = message.Data();
    // The entry is looked up in the room the platform sent back, so success is reported from the
    // stored data and not from the request.
    auto stored = room.dataStore.find(PhotonRoomIdKey);
    if (stored == room.dataStore.end()) {
        LogMultiplayer(
            "The data store of platform room " + std::to_string(room.id) + " still lacks " + PhotonRoomIdKey,
            LogLevel::Error);
        return;
    }
    LogMultiplayer("Stored " + std::string(PhotonRoomIdKey) + " " + stored->second + " for platform room " +
                   std::to_string(room.id));
}

// --- the relay room ---

void RoomStateController::Awake() {
    gInstance = platform::Ref<RoomStateController>(this);
    auto& relay = RelayClient::Current();
    // Each handler added here has its counterpart in OnDestroy; a new subscription needs a line in
    // both places.
    relay.OnConnectedToMaster.Add(this, &RoomStateController::OnConnectedToMaster);
    relay.OnJoinedLobby.Add(this, &RoomStateController::OnJoinedLobby);
    relay.OnJoinedRoom.Add(this, &RoomStateController::OnJoinedRoom);
    relay.OnLeftRoom.Add(this, &RoomStateController::OnLeftRoom);
}

void RoomStateController::OnDestroy() {
    auto& relay = RelayClient::Current();
    relay.OnConnectedToMaster.Remove(this, &RoomStateController::OnConnectedToMaster);
    relay.OnJoinedLobby.Remove(this, &RoomStateController::OnJoinedLobby);
    relay.OnJoinedRoom.Remove(this, &RoomStateController::OnJoinedRoom);
    relay.OnLeftRoom.Remove(this, &RoomStateController::OnLeftRoom);
    // Another instance may have taken the slot in its own Awake since, and that one must stay
    // registered.
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<RoomStateController>();
    }
}

// The relay client may enter the lobby by itself after connecting; asking again changes nothing.
void RoomStateController::OnConnectedToMaster() {
    RelayClient::Current().JoinLobby();
}

void RoomStateController::OnJoinedLobby() {
    // A name still set means a room is wanted, either after the first connection or after a
    // rejoin. LeavePhotonRoom clears it, so coming back to the lobby after a leave joins nothing.
    if (*CurrentPhotonRoomId) {
        JoinOrCreateRelayRoom(**CurrentPhotonRoomId, !_RoomIsPrivate);
    }
}

void RoomStateController::JoinOrCreateRelayRoom(const std::string& roomName, bool visible) {
    platform::relay::RoomOptions options;
    options.cleanupCacheOnLeave = true;
    // The same limit applies to the platform room, so a full relay room still fits into its
    // partner.
    options.maxPlayers = static_cast<int>(MAX_USERS);
    options.isOpen = true;
    options.isVisible = visible;
    options.propertiesListedInLobby.assign(std::begin(kLobbyListedKeys), std::end(kLobbyListedKeys));
    // With local files "family" becomes "familyCES". The suffix is added only here and
    // CurrentPhotonRoomId keeps the plain name, so a rejoin does not append it twice.
    std::string name = BuildManager::IsUsingLocalFiles() ? roomName + kLocalFilesRoomSuffix : roomName;
    LogMultiplayer("Joining or creating relay room " + name);
    RelayClient::Current().JoinOrCreateRoom(name, options);
}

std::optional<std::string> RoomStateController::CreateOrJoinPhotonRoom(const std::string& roomName,
                                                                       bool isPrivate) {
    // Set before connecting, as OnJoinedLobby takes the name from here once the relay is ready.
    CurrentPhotonRoomId = roomName;
    // Kept for the lobby, which joins the room once the connection below is made.
    _RoomIsPrivate = isPrivate;
    auto& relay = RelayClient::Current();
    if (!relay.IsConnected()) {
        relay.Connect(platform::relay::RelaySettings{}, kRelayAppVersion);
        return std::nullopt;
    }
    if (!roomName.empty()) {
        JoinOrCreateRelayRoom(roomName, !isPrivate);
    }
    // This is the plain name without a suffix, and it is returned once the join has been
    // requested, not once it has succeeded.
    return *CurrentPhotonRoomId;
}

void RoomStateController::CreatePrivateRoom() {
    CreateOrJoinPhotonRoom(std::to_string(rnd64()), true);
}

void RoomStateController::OnJoinedRoom() {
    const platform::relay::Room* room = RelayClient::Current().CurrentRoom();
    if (!room) {
        return;
    }
    // The room may have existed already with its own visibility, so the joined room's setting
    // replaces the one that was asked for.
    _RoomIsPrivate = !room->isVisible;
    auto key = room->customProperties.find(OculusRoomIdKey);
    std::optional<uint64_t> roomId;
    // The id counts only if it is text that parses as an unsigned 64-bit number. A missing key, a
    // JSON number or a text such as "-5" leaves `roomId` empty and leads to a new platform room.
    if (key != room->customProperties.end() && key->is_string()) {
        roomId = platform::text::TryParseUInt64(key->get<std::string>());
    }
    if (roomId) {
        JoinOculusRoom(*roomId);
    } else {
        CreateOculusRoom(true);
    }
}

void RoomStateController::OnLeftRoom() {
    _RoomIsPrivate = false;
}

void RoomStateController::LeavePhotonRoom() {
    auto& relay = RelayClient::Current();
    if (relay.CurrentRoom()) {
        relay.LeaveRoom(true);
    }
    // Only the remembered id is reset; the user stays in the platform room until LeaveOculusRoom
    // is called.
    CurrentOculusRoomId = 0;
    CurrentPhotonRoomId = std::nullopt;
}

void RoomStateController::RejoinRoom() {
    auto& relay = RelayClient::Current();
    // The name outlives a lost connection, so connecting is enough: OnConnectedToMaster and
    // OnJoinedLobby do the rest. After a deliberate leave there is no name and nothing happens.
    if (!relay.IsConnected() && *CurrentPhotonRoomId) {
        relay.Connect(platform::relay::RelaySettings{}, kRelayAppVersion);
        LogMultiplayer("Connecting via rejoin");
    }
}

// --- state and numbers ---

void RoomStateController::CheckState() {
    platform::Ref<RoomStateController> self(this);
    auto logState = [self](uint64_t roomId) {
        if (self) {
            self->LogMultiplayerState(roomId);
        }
        LogMultiplayer(std::string("System voip state is ") +
                       platform::headsetplatform::ToString(PlatformClient::Current().SystemVoipStatus()));
    };
    // One of the two callbacks runs, so the state is logged once per call, with 0 as the room id
    // when the query fails.
    GetCurrentOculusRoom([logState](const PlatformRoom& room) { logState(room.id); },
                         [logState](const std::string&) { logState(0); });
}

void RoomStateController::LogMultiplayerState(uint64_t oculusRoomId) const {
    const RelayClient& relay = RelayClient::Current();
    const platform::relay::Room* room = relay.CurrentRoom();
    // The id passed in and CurrentOculusRoomId are printed side by side, so a difference between
    // the platform's answer and the remembered id shows up.
    LogMultiplayer(std::string("Relay state: ") + platform::relay::ToString(relay.State()) +
                   " Relay room: " + (room ? room->name : std::string("None")) + " CurrentPhotonRoomId: " +
                   CurrentPhotonRoomId->value_or("Null") + " Platform room: " + std::to_string(oculusRoomId) +
                   " CurrentOculusRoomId: " + std::to_string(*CurrentOculusRoomId));
}

int64_t RoomStateController::GetHashCodeInt64(const std::string& text) {
    // Counting characters and not bytes keeps a multi-byte character whole. "abc" has length 3, so
    // `half` is 1 and the parts are "a" and "bc".
    size_t half = platform::ui::utf8::Length(text) / 2;
    std::string first = platform::ui::utf8::Substring(text, 0, half);
    std::string second = platform::ui::utf8::Substring(text, half);
    // The high part is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
    // undefined. A high part with its top bit set gives a negative result.
    uint64_t hash = (uint64_t{ReverseBytes(TextHash(first))} << 32) | ReverseBytes(TextHash(second));
    auto result = static_cast<int64_t>(hash);
    LogMultiplayer("Got hash " + std::to_string(result) + " for input");
    return result;
}

uint64_t RoomStateController::rnd64() {
    uint64_t high = NonNegative31BitDraw();
    uint64_t low = NonNegative31BitDraw();
    // Draws of 1 and 5 give 4294967301. Bits 63 and 31 stay clear, which leaves 62 random bits.
    return (high << 32) | low;
}

}  // namespace tessel
