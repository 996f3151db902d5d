/*
 * Keeps track of the user's room on the headset platform. Requests go out to the platform client
 * and their answers come back through member handlers wrapped by WhileAlive; a successful create
 * and a successful join both end in EnterRoom, which records the room and then informs the
 * controller. An invitation that arrives before CheckForInvite is just remembered, while one that
 * arrives after it is joined at once.
 */
#include "rooms/room/MirtRoomManager.h"

#include "app/seams/AppSeams.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/text/NumberParse.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {

namespace {

using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformRoom;

void LogMultiplayer(const std::string& text) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, TesselLoggingView::LogLevel::Info);
}

}  // namespace

template <typename T>
std::function<void(const Message<T>&)> MirtRoomManager::WhileAlive(
    void (MirtRoomManager::*handler)(const Message<T>&)) {
    // The wrapper holds a weak pointer to m_Alive, which is released with the manager. A late
    // answer then fails to lock it, and the raw this pointer is not touched.
    std::weak_ptr<bool> alive = m_Alive;
    return [this, alive, handler](const Message<T>& message) {
        if (alive.lock()) {
            (this->*handler)(message);
        }
    };
}

MirtRoomManager::MirtRoomManager(RoomJoinedCallback roomJoined)
    : m_RoomJoinedCallback(std::move(roomJoined)) {
    auto& platformClient = platform::headsetplatform::PlatformClient::Current();
    platformClient.SetRoomInviteAcceptedHandler(WhileAlive(&MirtRoomManager::AcceptingInviteCallback));
    platformClient.SetRoomUpdateHandler(WhileAlive(&MirtRoomManager::RoomUpdateCallback));
}

MirtRoomManager::~MirtRoomManager() = default;

void MirtRoomManager::CreateRoom() {
    LogMultiplayer("Creating a private platform room");
    platform::headsetplatform::PlatformClient::Current().CreateAndJoinPrivateRoom(
        platform::headsetplatform::RoomJoinPolicy::FriendsOfMembers, kMaxUsers, true,
        WhileAlive(&MirtRoomManager::CreateRoomAnswer));
}

void MirtRoomManager::CreateRoomAnswer(const Message<PlatformRoom>& message) {
    if (message.IsError()) {
        LogMultiplayer("Failed to join");
        return;
    }
    EnterRoom(message.Data());
}

void MirtRoomManager::JoinExistingRoom(uint64_t roomId) {
    LogMultiplayer("JOINING EXISTING ROOM: " + std::to_string(roomId));
    platform::headsetplatform::PlatformClient::Current().JoinRoom(
        roomId, true, WhileAlive(&MirtRoomManager::JoinRoomAnswer));
}

void MirtRoomManager::JoinRoomAnswer(const Message<PlatformRoom>& message) {
    if (message.IsError()) {
        LogMultiplayer("Failed to join room, creating one now");
        // A failed join falls back to a room of the user's own. A failed creation ends in
        // CreateRoomAnswer without another attempt, so the two cannot loop.
        CreateRoom();
        return;
    }
    EnterRoom(message.Data());
}

void MirtRoomManager::EnterRoom(const PlatformRoom& room) {
    m_RoomId = room.id;
    // The id and the role are set before the callback runs, so a controller that reads them from
    // inside it sees the new room.
    SetAmIServer(room);
    if (m_RoomJoinedCallback) {
        m_RoomJoinedCallback(std::to_string(m_RoomId));
    }
}

void MirtRoomManager::SetAmIServer(const PlatformRoom& room) {
    // A room that reports no owner makes this false. The platform's user ids are compared, not the
    // names.
    _AmIServer = room.owner && room.owner->id == *MultiplayerPhotonOculusController::MyId;
}

void MirtRoomManager::AcceptingInviteCallback(const Message<std::string>& message) {
    if (message.IsError()) {
        LogMultiplayer("Failed to accept invite");
        return;
    }
    LogMultiplayer("Launched Invite to join Room: " + message.Data());
    // Text that is not an unsigned 64-bit number becomes 0, the value that stands for no
    // invitation: "123" gives 123, "abc" gives 0.
    _InvitedRoomId = platform::text::TryParseUInt64(message.Data()).value_or(0);
    if (_StartupDone && _InvitedRoomId != 0) {
        JoinExistingRoom(_InvitedRoomId);
    }
}

bool MirtRoomManager::CheckForInvite() {
    _StartupDone = true;
    if (_InvitedRoomId == 0) {
        return false;
    }
    JoinExistingRoom(_InvitedRoomId);
    return true;
}

void MirtRoomManager::RoomUpdateCallback(const Message<PlatformRoom>& message) {
    if (message.IsError()) {
        LogMultiplayer("Failed to update room");
        return;
    }
    const PlatformRoom& room = message.Data();
    LogMultiplayer("Room Update " + std::to_string(room.id) +
                   " owner: " + (room.owner ? room.owner->userName : std::string("null")) +
                   " count: " + std::to_string(room.users.size()));
    // An update refreshes the role alone; m_RoomId stays as EnterRoom set it.
    SetAmIServer(room);
}

void MirtRoomManager::LeaveCurrentRoom() {
    if (m_RoomId == 0) {
        return;
    }
    platform::headsetplatform::PlatformClient::Current().LeaveRoom(m_RoomId, {});
    // Cleared without waiting for the platform's answer, so a second call finds 0 and sends
    // nothing.
    m_RoomId = 0;
}

}  // namespace tessel
