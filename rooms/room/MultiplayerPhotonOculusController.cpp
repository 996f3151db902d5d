#include "rooms/room/MultiplayerPhotonOculusController.h"

#include <sstream>

#include "app/ApplicationLoader.h"
#include "app/BuildManager.h"
#include "app/fades/Fader.h"
#include "app/fades/FadingUiPanel.h"
#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "app/seams/FoundationViews.h"
#include "app/seams/HomeViews.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/relay/RelayClient.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/NumberParse.h"
#include "rooms/room/MirtRoomManager.h"
#include "rooms/room/RoomStateController.h"

namespace tessel {

namespace {

using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformRoom;
using platform::headsetplatform::PlatformUser;
using platform::headsetplatform::UserAndRoom;
using platform::relay::Value;

void LogMultiplayer(const std::string& text,
                    TesselLoggingView::LogLevel level = TesselLoggingView::LogLevel::Info) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, level);
}

void WriteAnalytics(const char* eventName, const std::optional<std::string>& details = std::nullopt) {
    Seam<AnalyticsView>::Get().WriteEvent(eventName, details, std::nullopt);
}

bool IsEditor() {
    platform::Device* device = platform::Device::Current();
    return device && device->Application().isEditor;
}

std::vector<std::string> SplitUserList(const std::string& list) {
    std::vector<std::string> names;
    if (list.empty()) {
        return names;
    }
    std::string::size_type start = 0;
    while (true) {
        std::string::size_type bar = list.find('|', start);
        names.push_back(list.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) {
            return names;
        }
        start = bar + 1;
    }
}

std::string JoinUserList(const std::vector<std::string>& names) {
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        list += (i ? "|" : "") + names[i];
    }
    return list;
}

std::string QuaternionJson(const glm::quat& rotation) {
    Value json = {{"x", rotation.x}, {"y", rotation.y}, {"z", rotation.z}, {"w", rotation.w}};
    return json.dump();
}

}  // namespace

MultiplayerPhotonOculusController::MultiplayerPhotonOculusController() = default;
MultiplayerPhotonOculusController::~MultiplayerPhotonOculusController() = default;

std::optional<uint64_t> MultiplayerPhotonOculusController::TakeInviteRoomIdAtLaunch() {
    uint64_t roomId = *ApplicationLoader::InviteRoomIdAtLaunch;
    if (roomId == 0) {
        return std::nullopt;
    }
    ApplicationLoader::InviteRoomIdAtLaunch = 0;
    return roomId;
}

// --- waking and leaving the scene ---

void MultiplayerPhotonOculusController::Awake() {
    gInstance = platform::Ref<MultiplayerPhotonOculusController>(this);
    SubscribeToRelay();
    auto& platformClient = platform::headsetplatform::PlatformClient::Current();
    if (!*IsOculusPlatformInitialized) {
        platformClient.Initialize(AppIdFromConfig());
        IsOculusPlatformInitialized = true;
    }
    auto& relay = platform::relay::RelayClient::Current();
    relay.SetLocalPlayerProperties(
        {{HeadsetTypeKey, platform::HeadsetRuntime::HeadsetTypeName(PlatformController::HeadsetType())}});

    _RoomManager = std::make_unique<MirtRoomManager>(
        [this](const std::string& roomId) { OnPlatformRoomJoined(roomId); });

    if (BuildManager::IsUsingLocalFiles()) {
        StartLocalFilesMode();
    } else {
        platform::Ref<MultiplayerPhotonOculusController> self(this);
        platformClient.GetLoggedInUser([self](const Message<PlatformUser>& message) {
            if (self) {
                self->GetLoggedInUserCallback(message);
            }
        });
    }

    bool eyeLevel =
        platform::HeadsetRuntime::Current().GetTrackingOrigin() == platform::TrackingOrigin::EyeLevel;
    LogMultiplayer(std::string("In awake setting local eye level tracking prop to ") +
                   (eyeLevel ? "true" : "false"));
    relay.SetLocalPlayerProperties({{IsTrackingEyeLevelKey, eyeLevel}});
}

void MultiplayerPhotonOculusController::StartLocalFilesMode() {
    CurrentOculusRoomId = std::string(IsEditor() ? kLocalFilesEditorRoom : kLocalFilesRoom);
    StartReconnectCheck();
    const std::optional<LocalDeviceSettings>& settings = BuildManager::DeviceSettings();
    std::string avatarId = settings && settings->AvatarId ? *settings->AvatarId : "";
    std::optional<uint64_t> id = platform::text::TryParseUInt64(avatarId);
    if (!id) {
        LogMultiplayer("The device settings' AvatarId is not a user id: '" + avatarId + "'",
                       TesselLoggingView::LogLevel::Error);
    }
    MyId = id.value_or(0);
    MyOculusId = settings && settings->Username ? *settings->Username : std::string();
    platform::relay::RelayClient::Current().SetNickName(*MyOculusId);
}

void MultiplayerPhotonOculusController::OnDestroy() {
    if (_LocalAvatar) {
        platform::relay::RelayClient::Current().Destroy(_LocalAvatar.Get());
    }
    UnsubscribeFromRelay();
    _RoomManager.reset();
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<MultiplayerPhotonOculusController>();
    }
}

void MultiplayerPhotonOculusController::SubscribeToRelay() {
    auto& relay = platform::relay::RelayClient::Current();
    relay.OnJoinedLobby.Add(this, &MultiplayerPhotonOculusController::OnJoinedLobby);
    relay.OnConnectionFailed.Add(this, &MultiplayerPhotonOculusController::OnConnectionFailed);
    relay.OnJoinedRoom.Add(this, &MultiplayerPhotonOculusController::OnJoinedRoom);
    relay.OnJoinRoomFailed.Add(this, &MultiplayerPhotonOculusController::OnJoinRoomFailed);
    relay.OnLeftRoom.Add(this, &MultiplayerPhotonOculusController::OnLeftRoom);
    relay.OnPlayerEnteredRoom.Add(this, &MultiplayerPhotonOculusController::OnPlayerEnteredRoom);
    relay.OnPlayerLeftRoom.Add(this, &MultiplayerPhotonOculusController::OnPlayerLeftRoom);
}

void MultiplayerPhotonOculusController::UnsubscribeFromRelay() {
    auto& relay = platform::relay::RelayClient::Current();
    relay.OnJoinedLobby.Remove(this, &MultiplayerPhotonOculusController::OnJoinedLobby);
    relay.OnConnectionFailed.Remove(this, &MultiplayerPhotonOculusController::OnConnectionFailed);
    relay.OnJoinedRoom.Remove(this, &MultiplayerPhotonOculusController::OnJoinedRoom);
    relay.OnJoinRoomFailed.Remove(this, &MultiplayerPhotonOculusController::OnJoinRoomFailed);
    relay.OnLeftRoom.Remove(this, &MultiplayerPhotonOculusController::OnLeftRoom);
    relay.OnPlayerEnteredRoom.Remove(this, &MultiplayerPhotonOculusController::OnPlayerEnteredRoom);
    relay.OnPlayerLeftRoom.Remove(this, &MultiplayerPhotonOculusController::OnPlayerLeftRoom);
}

// --- identity and the platform room ---

void MultiplayerPhotonOculusController::GetLoggedInUserCallback(const Message<PlatformUser>& message) {
    if (BuildManager::IsUsingLocalFiles()) {
        return;
    }
    if (message.IsError()) {
        // Once for the answer and once for its error, as the platform reports both.
        const std::string& text = message.GetError().message;
        LogMultiplayer("Error in GetLoggedInUserCallback: " + text, TesselLoggingView::LogLevel::Error);
        LogMultiplayer("Error in GetLoggedInUserCallback: " + text, TesselLoggingView::LogLevel::Error);
        return;
    }
    const PlatformUser& user = message.Data();
    MyId = user.id;
    MyOculusId = user.userName;
    MyProfilePicUrl = user.imageUrl;
    auto& relay = platform::relay::RelayClient::Current();
    relay.SetNickName(user.userName);
    relay.SetLocalPlayerProperties(
        {{OculusIdKey, std::to_string(user.id)}, {ProfileImgUrlKey, user.imageUrl}});
    StartReconnectCheck();
    JoinStartRoom();
}

// The room of an invitation accepted at launch (taken once), else the room the user was in before
// an experience scene, else a new one.
void MultiplayerPhotonOculusController::JoinStartRoom() {
    if (std::optional<uint64_t> invited = TakeInviteRoomIdAtLaunch()) {
        _RoomManager->JoinExistingRoom(*invited);
        return;
    }
    std::optional<uint64_t> earlier =
        *CurrentOculusRoomId ? platform::text::TryParseUInt64(**CurrentOculusRoomId) : std::nullopt;
    if (earlier) {
        _RoomManager->JoinExistingRoom(*earlier);
    } else {
        _RoomManager->CreateRoom();
    }
    LogMultiplayer("No invite on launch, creating new room.");
}

void MultiplayerPhotonOculusController::JoinExistingRoom(uint64_t roomId) {
    _RoomManager->JoinExistingRoom(roomId);
}

void MultiplayerPhotonOculusController::CreateNewRoom() {
    _RoomManager->CreateRoom();
}

void MultiplayerPhotonOculusController::OnPlatformRoomJoined(const std::string& roomId) {
    LogMultiplayer("Joined platform room " + roomId + ", joining its relay room next");
    CurrentOculusRoomId = roomId;
    CreateOrJoinPhotonRoom();
    StartReconnectCheck();
}

// --- the relay connection ---

void MultiplayerPhotonOculusController::StartReconnectCheck() {
    if (IsInvoking(kReconnectCheck)) {
        return;
    }
    InvokeRepeating(kReconnectCheck, 1.0f, 0.5f, [this] { Reconnect(); });
}

void MultiplayerPhotonOculusController::Reconnect() {
    auto& relay = platform::relay::RelayClient::Current();
    if (relay.State() == platform::relay::ClientState::Disconnected && *CurrentOculusRoomId) {
        LogMultiplayer("Connecting to the relay service");
        relay.Connect(platform::relay::RelaySettings{}, kRelayAppVersion);
    }
}

void MultiplayerPhotonOculusController::OnJoinedLobby() {
    if (BuildManager::IsUsingLocalFiles() || *CurrentOculusRoomId) {
        CreateOrJoinPhotonRoom();
    }
}

void MultiplayerPhotonOculusController::OnConnectionFailed(platform::relay::DisconnectCause cause) {
    LogMultiplayer(std::string("Could not connect to the relay service: ") + platform::relay::ToString(cause),
                   TesselLoggingView::LogLevel::Error);
    Fader::FadeInAll({}, false);
}

// --- the relay room ---

std::string MultiplayerPhotonOculusController::RelayRoomName() const {
    if (BuildManager::IsUsingLocalFiles()) {
        return IsEditor() ? kLocalFilesEditorRoom : kLocalFilesRoom;
    }
    return CurrentOculusRoomId->value_or("");
}

void MultiplayerPhotonOculusController::CreateOrJoinPhotonRoom() {
    auto& relay = platform::relay::RelayClient::Current();
    if (!relay.IsConnectedAndReady()) {
        return;
    }
    if (relay.InRoom()) {
        // Back in the lobby, this runs again and joins the new room.
        relay.LeaveRoom(true);
        return;
    }
    std::string name = RelayRoomName();
    if (name.empty()) {
        return;
    }
    platform::relay::RoomOptions options;
    options.cleanupCacheOnLeave = true;
    options.maxPlayers = MAX_PLAYERS;
    options.customRoomProperties = RoomPropertiesFor(name);
    options.propertiesListedInLobby = {OwnerOculusIdKey, UserListKey};
    LogMultiplayer("Joining or creating relay room " + name);
    relay.JoinOrCreateRoom(name, options);
}

// The properties a room created now starts with: those kept when the user left this same room for
// an experience (with the creator alone in its user list), else the initial ones. Kept properties
// of another room are dropped: the user has moved on.
Value MultiplayerPhotonOculusController::RoomPropertiesFor(const std::string& roomName) {
    auto& saved = *RoomPropertiesBeforeThirdPartyExperience;
    if (saved && *RoomOfSavedProperties != roomName) {
        saved.reset();
        RoomOfSavedProperties = std::nullopt;
    }
    if (saved && saved->is_object() && !saved->empty()) {
        Value properties = *saved;
        properties[UserListKey] = *MyOculusId;
        return properties;
    }
    return InitialRoomProperties();
}

Value MultiplayerPhotonOculusController::InitialRoomProperties() const {
    FamilyPhotosView& photoWall = Seam<FamilyPhotosView>::Get();
    platform::Entity* container = CameraController::CameraContainer();
    glm::quat rotation = container ? container->Rotation() : glm::quat(1, 0, 0, 0);
    return {
        {OwnerOculusIdKey, *MyOculusId},
        {UserListKey, *MyOculusId},
        {FamilyPhotoIndexKey, photoWall.m_CurrentPhotoIndex()},
        {FamilyPhotosPageKey, photoWall.m_CurrentPageNumber()},
        {CurrentBreathStateKey, false},
        {EnvironmentTypeKey, Seam<EnvironmentView>::Get().activeEnvironment()},
        {RotationKey, QuaternionJson(rotation)},
    };
}

void MultiplayerPhotonOculusController::OnJoinRoomFailed(int code, const std::string& message) {
    LogMultiplayer(
        "Could not join relay room " + RelayRoomName() + " (" + std::to_string(code) + "): " + message,
        TesselLoggingView::LogLevel::Error);
}

void MultiplayerPhotonOculusController::OnJoinedRoom() {
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    if (!room) {
        return;
    }
    if (!room->name.empty()) {
        LogMultiplayer("Joined relay room " + room->name);
    }
    m_PlayerAvatars.clear();
    Seam<PositionControllerView>::Get().ResetPosition();
    if (room->PlayerCount() > 1) {
        WriteAnalytics("JoinedMultiplayerSession", std::to_string(room->PlayerCount()));
    }
}

void MultiplayerPhotonOculusController::OnLeftRoom() {
    LogMultiplayer("Left the relay room");
    DestroyAvatars();
    WriteAnalytics("LeftMultiplayerSession");
}

void MultiplayerPhotonOculusController::DestroyAvatars() {
    if (_LocalAvatar) {
        platform::Destroy(_LocalAvatar.Get());
    }
    for (auto& [actor, avatar] : m_PlayerAvatars) {
        if (avatar) {
            platform::Destroy(avatar.Get());
        }
    }
    m_PlayerAvatars.clear();
}

void MultiplayerPhotonOculusController::OnPlayerEnteredRoom(const platform::relay::Player& player) {
    LogMultiplayer(player.nickName + " joined the room");
    UpdateUserList(player.nickName, false);
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    if (room && room->PlayerCount() > 1) {
        WriteAnalytics("OtherUserJoinedMultiplayerSession", std::to_string(room->PlayerCount()));
    }
}

void MultiplayerPhotonOculusController::OnPlayerLeftRoom(const platform::relay::Player& player) {
    LogMultiplayer(player.nickName + " left the room");
    auto avatar = m_PlayerAvatars.find(player.actorNumber);
    if (avatar != m_PlayerAvatars.end()) {
        if (avatar->second) {
            platform::Destroy(avatar->second.Get());
        }
        m_PlayerAvatars.erase(avatar);
    }
    UpdateUserList(player.nickName, true);
    if (const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom()) {
        WriteAnalytics("OtherUserLeftMultiplayerSession", std::to_string(room->PlayerCount()));
    }
}

std::optional<std::string> MultiplayerPhotonOculusController::ChangedUserList(const Value& current,
                                                                              const std::string& playerName,
                                                                              bool remove) {
    if (!current.is_string()) {
        return std::nullopt;
    }
    std::vector<std::string> names = SplitUserList(current.get<std::string>());
    if (remove) {
        auto found = std::find(names.begin(), names.end(), playerName);
        if (found != names.end()) {
            names.erase(found);
        }
    } else {
        names.push_back(playerName);
    }
    return JoinUserList(names);
}

void MultiplayerPhotonOculusController::UpdateUserList(const std::string& playerName, bool remove) {
    auto& relay = platform::relay::RelayClient::Current();
    const platform::relay::Room* room = relay.CurrentRoom();
    if (!room || !relay.IsMasterClient()) {
        return;
    }
    auto current = room->customProperties.find(UserListKey);
    std::optional<std::string> list =
        ChangedUserList(current == room->customProperties.end() ? Value() : *current, playerName, remove);
    LogMultiplayer("UserList is now " + list.value_or("(none)"));
    relay.SetRoomProperties({{UserListKey, list ? Value(*list) : Value()}});
}

// --- experiences, ownership, invitations ---

void MultiplayerPhotonOculusController::DisconnectForThirdPartyExperience() {
    auto& relay = platform::relay::RelayClient::Current();
    if (const platform::relay::Room* room = relay.CurrentRoom()) {
        RoomPropertiesBeforeThirdPartyExperience = room->customProperties;
        RoomOfSavedProperties = room->name;
    }
    CancelInvoke();
    LogMultiplayer("Leaving the relay service for an experience");
    relay.Disconnect();
}

bool MultiplayerPhotonOculusController::IsRoomOwner() const {
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    if (!room) {
        return true;
    }
    auto owner = room->customProperties.find(OwnerOculusIdKey);
    if (owner == room->customProperties.end()) {
        return true;
    }
    return owner->is_string() && platform::text::EqualsIgnoreCase(*MyOculusId, owner->get<std::string>());
}

void MultiplayerPhotonOculusController::LaunchInviteFlow() {
    platform::Ref<MultiplayerPhotonOculusController> self(this);
    RoomStateController::GetCurrentOculusRoom(
        [self](const PlatformRoom& room) {
            if (self) {
                self->ShowInviteFlowFor(room);
            }
        },
        [](const std::string&) {
            LogMultiplayer("Failed to get room info while trying to invite new user");
        });
}

// Behind a fade: the room-full panel when the room has no place left, else the platform's own
// invite screen; the view fades in again afterwards.
void MultiplayerPhotonOculusController::ShowInviteFlowFor(const PlatformRoom& room) {
    platform::Ref<MultiplayerPhotonOculusController> self(this);
    bool full = room.users.size() > static_cast<size_t>(RoomStateController::MAX_USERS - 1);
    Fader::FadeOutAll(
        [self, full] {
            if (!self) {
                Fader::FadeInAll({}, false);
                return;
            }
            if (full) {
                if (self->m_RoomFullPanel) {
                    self->m_RoomFullPanel->ShowPanel();
                }
                Fader::FadeInAll({}, false);
                return;
            }
            platform::headsetplatform::PlatformClient::Current().LaunchInvitableUserFlow(
                self->_RoomManager->m_RoomId,
                [](const Message<platform::headsetplatform::Nothing>&) { Fader::FadeInAll({}, false); });
        },
        false);
}

void MultiplayerPhotonOculusController::GetLoggedInUserFriendsAndRoomsCallback(
    const Message<std::vector<UserAndRoom>>& message) {
    if (message.IsError()) {
        LogMultiplayer("Error retrieving friends", TesselLoggingView::LogLevel::Error);
        return;
    }
    for (const UserAndRoom& friendAndRoom : message.Data()) {
        const std::optional<PlatformRoom>& room = friendAndRoom.room;
        if (friendAndRoom.user && room && !room->isMembershipLocked && room->viewerCanJoin &&
            room->joinPolicy != platform::headsetplatform::RoomJoinPolicy::None) {
            LogMultiplayer("Friend is in room " + std::to_string(room->id) + " joining!");
            _RoomManager->JoinExistingRoom(room->id);
            return;
        }
    }
    _RoomManager->CreateRoom();
}

}  // namespace tessel
