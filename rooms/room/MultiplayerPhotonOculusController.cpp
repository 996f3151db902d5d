/*
 * Ties the user's platform room to a relay room of the same name and keeps the shared home room in
 * step between its members. Logging in leads to a platform room, its id becomes the relay room's
 * name, and joining that room raises a spawn event from which every member, the sender included,
 * builds an avatar. Shared state travels as room and player properties: local changes are written
 * by the On... handlers and remote ones are read by the Apply... methods. m_Membership counts
 * joins and leaves, so that delayed work from an earlier stay can be dropped.
 */
#include "rooms/room/MultiplayerPhotonOculusController.h"

#include <sstream>

#include "app/ApplicationLoader.h"
#include "app/BuildManager.h"
#include "app/fades/Fader.h"
#include "app/fades/FadingUiPanel.h"
#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "content/browser/IndicatorDatum.h"
#include "content/catalogue/ApiVideo.h"
#include "content/portal/FamilyPhotoData.h"
#include "home/EnvironmentController.h"
#include "home/TesselPositionController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformAvatar.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/json/Json.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/VoiceRecorder.h"
#include "platform/routines/Routine.h"
#include "platform/scenes/SceneManager.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/NumberParse.h"
#include "rooms/people/AvatarUiController.h"
#include "rooms/people/TesselInvitationsController.h"
#include "rooms/room/MirtRoomManager.h"
#include "rooms/room/OVRLipSyncContextCanned.h"
#include "rooms/room/PeerValues.h"
#include "rooms/room/RoomStateController.h"
#include "rooms/room/VideoSyncController.h"

namespace tessel {

namespace {

using PeerValues::Find;
using PeerValues::Int32Of;
using PeerValues::TextOf;
using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformRoom;
using platform::headsetplatform::PlatformUser;
using platform::headsetplatform::UserAndRoom;
using platform::relay::Value;
using Position::TesselPositionController;
using Position::UserPosition;
constexpr auto LogIgnored = PeerValues::LogIgnoredRoomValue;

void LogMultiplayer(const std::string& text,
                    TesselLoggingView::LogLevel level = TesselLoggingView::LogLevel::Info) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, level);
}

void WriteAnalytics(const char* eventName, const std::optional<std::string>& details = std::nullopt) {
    Seam<AnalyticsView>::Get().WriteEvent(eventName, details, std::nullopt);
}

// Without a current device the answer is false, so the headset's room name is used rather than the
// editor's.
bool IsEditor() {
    platform::Device* device = platform::Device::Current();
    return device && device->Application().isEditor;
}

// The inverse of SplitUserList: the names "a" and "b" give "a|b", and no names give empty text. A
// name must not contain a bar itself, or it would come back as two.
std::string JoinUserList(const std::vector<std::string>& names) {
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        list += (i ? "|" : "") + names[i];
    }
    return list;
}

bool TrackingOriginIsEyeLevel() {
    return platform::HeadsetRuntime::Current().GetTrackingOrigin() == platform::TrackingOrigin::EyeLevel;
}

// The rotation travels as JSON text inside a single room property, not as a nested object.
std::string QuaternionJson(const glm::quat& rotation) {
    Value json = {{"x", rotation.x}, {"y", rotation.y}, {"z", rotation.z}, {"w", rotation.w}};
    return json.dump();
}

// Whether the photo wall can read a map of frame ids: every value an object (a portal photo) or,
// for the rotations, a number of degrees.
bool IsFrameMap(const std::string& json, bool ofRotations) {
    std::optional<Value> parsed =
        PeerValues::ParseJson(json, ofRotations ? "the photo wall's rotations" : "the photo wall's photos");
    // An empty object passes, since the loop below finds nothing to object to; an array, a bare
    // number or text that does not parse is refused.
    if (!parsed || !parsed->is_object()) {
        return false;
    }
    for (const auto& item : parsed->items()) {
        // One unfit value refuses the whole map. As rotations, {"1": 90} passes and {"1": 90, "2":
        // "x"} does not.
        if (ofRotations ? !item.value().is_number() : !item.value().is_object()) {
            return false;
        }
    }
    return true;
}

// The two places where m_ShowAvatarsInVideo decides whether avatars are moved, and where
// GiveWayOnSharedSeat leaves a shared seat as it is.
bool IsImmersive(UserPosition position) {
    return position == UserPosition::MediaPlayer || position == UserPosition::SphericalPhoto;
}

}  // namespace

MultiplayerPhotonOculusController::MultiplayerPhotonOculusController() = default;
MultiplayerPhotonOculusController::~MultiplayerPhotonOculusController() = default;

std::optional<uint64_t> MultiplayerPhotonOculusController::TakeInviteRoomIdAtLaunch() {
    uint64_t roomId = *ApplicationLoader::InviteRoomIdAtLaunch;
    if (roomId == 0) {
        return std::nullopt;
    }
    // Reading the invitation also clears it, so a home scene that wakes again later does not
    // return to the same invited room. 0 stands for no invitation.
    ApplicationLoader::InviteRoomIdAtLaunch = 0;
    return roomId;
}

// --- waking and leaving the scene ---

void MultiplayerPhotonOculusController::Awake() {
    gInstance = platform::Ref<MultiplayerPhotonOculusController>(this);
    // The indicators this controller spawns list themselves there; the home room reads the lists
    // before the first of them exists.
    IndicatorDatum::InstallIndicatorLists();
    m_InvitationsController = platform::Ref<TesselInvitationsController>(
        entity()->GetComponentInChildren<TesselInvitationsController>());
    SubscribeToRelay();
    auto& platformClient = platform::headsetplatform::PlatformClient::Current();
    // The platform is initialised once; a controller that wakes with the flag already set goes
    // straight on with the running client.
    if (!*IsOculusPlatformInitialized) {
        platformClient.Initialize(AppIdFromConfig());
        IsOculusPlatformInitialized = true;
    }
    if (m_InvitationsController) {
        m_InvitationsController->Init();
    }
    auto& relay = platform::relay::RelayClient::Current();
    relay.SetLocalPlayerProperties(
        {{HeadsetTypeKey, platform::HeadsetRuntime::HeadsetTypeName(PlatformController::HeadsetType())}});

    // The manager has to exist before the login request below, because the login answer leads to
    // JoinStartRoom, which uses _RoomManager without checking it.
    _RoomManager = std::make_unique<MirtRoomManager>(
        [this](const std::string& roomId) { OnPlatformRoomJoined(roomId); });

    if (BuildManager::IsUsingLocalFiles()) {
        StartLocalFilesMode();
    } else {
        // The answer can arrive after this controller is destroyed. The reference then tests as
        // empty and the answer is dropped.
        platform::Ref<MultiplayerPhotonOculusController> self(this);
        platformClient.GetLoggedInUser([self](const Message<PlatformUser>& message) {
            if (self) {
                self->GetLoggedInUserCallback(message);
            }
        });
    }

    SubscribeToHomeRoom();
    bool eyeLevel = TrackingOriginIsEyeLevel();
    LogMultiplayer(std::string("In awake setting local eye level tracking prop to ") +
                   (eyeLevel ? "true" : "false"));
    // Published before any relay room is joined, so the other members can read it as soon as they
    // place this user's avatar. SetPlayerPosition uses it to choose the avatar's height.
    relay.SetLocalPlayerProperties({{IsTrackingEyeLevelKey, eyeLevel}});
    CameraController::OnTrackingTypeChanged->Add(this,
                                                 &MultiplayerPhotonOculusController::OnTrackingTypeChanged);
    Seam<MultiplayerControllerView>::Set(m_Install, *this);
}

// Stands in for the platform login: the room has a fixed name and the identity comes from the
// device settings. No platform room is created here, so the relay connection rests on the
// reconnect check and OnJoinedLobby alone.
void MultiplayerPhotonOculusController::StartLocalFilesMode() {
    // The room name has to be set for the reconnect check to do anything, since Reconnect does not
    // connect without one. The editor and the headset use different names and so meet in different
    // rooms.
    CurrentOculusRoomId = std::string(IsEditor() ? kLocalFilesEditorRoom : kLocalFilesRoom);
    StartReconnectCheck();
    const std::optional<LocalDeviceSettings>& settings = BuildManager::DeviceSettings();
    std::string avatarId = settings && settings->AvatarId ? *settings->AvatarId : "";
    std::optional<uint64_t> id = platform::text::TryParseUInt64(avatarId);
    if (!id) {
        LogMultiplayer("The device settings' AvatarId is not a user id: '" + avatarId + "'",
                       TesselLoggingView::LogLevel::Error);
    }
    // An unreadable id is logged and becomes 0. RaiseAvatarSpawnEvent then sends "0", and
    // SetupAvatarIdentity replaces that with m_CrossPlatformAvatarId.
    MyId = id.value_or(0);
    MyOculusId = settings && settings->Username ? *settings->Username : std::string();
    platform::relay::RelayClient::Current().SetNickName(*MyOculusId);
}

void MultiplayerPhotonOculusController::OnDestroy() {
    if (_LocalAvatar) {
        // The avatar is destroyed through the relay while this controller is still subscribed; the
        // handlers are removed right after.
        platform::relay::RelayClient::Current().Destroy(_LocalAvatar.Get());
    }
    UnsubscribeFromRelay();
    UnsubscribeFromHomeRoom();
    CameraController::OnTrackingTypeChanged->Remove(
        this, &MultiplayerPhotonOculusController::OnTrackingTypeChanged);
    // Releasing the manager also silences its pending platform answers, because their handlers
    // check that it is still alive.
    _RoomManager.reset();
    // A newer controller may already have registered itself in its Awake; its entry must stay.
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<MultiplayerPhotonOculusController>();
    }
}

// Each handler added here has its counterpart in UnsubscribeFromRelay. A new relay event has to be
// added to both.
void MultiplayerPhotonOculusController::SubscribeToRelay() {
    auto& relay = platform::relay::RelayClient::Current();
    relay.OnJoinedLobby.Add(this, &MultiplayerPhotonOculusController::OnJoinedLobby);
    relay.OnConnectionFailed.Add(this, &MultiplayerPhotonOculusController::OnConnectionFailed);
    relay.OnJoinedRoom.Add(this, &MultiplayerPhotonOculusController::OnJoinedRoom);
    relay.OnJoinRoomFailed.Add(this, &MultiplayerPhotonOculusController::OnJoinRoomFailed);
    relay.OnLeftRoom.Add(this, &MultiplayerPhotonOculusController::OnLeftRoom);
    relay.OnPlayerEnteredRoom.Add(this, &MultiplayerPhotonOculusController::OnPlayerEnteredRoom);
    relay.OnPlayerLeftRoom.Add(this, &MultiplayerPhotonOculusController::OnPlayerLeftRoom);
    relay.OnRoomPropertiesChanged.Add(this, &MultiplayerPhotonOculusController::OnRoomPropertiesChanged);
    relay.OnPlayerPropertiesChanged.Add(this, &MultiplayerPhotonOculusController::OnPlayerPropertiesChanged);
    relay.OnEvent.Add(this, &MultiplayerPhotonOculusController::OnEvent);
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
    relay.OnRoomPropertiesChanged.Remove(this, &MultiplayerPhotonOculusController::OnRoomPropertiesChanged);
    relay.OnPlayerPropertiesChanged.Remove(this,
                                           &MultiplayerPhotonOculusController::OnPlayerPropertiesChanged);
    relay.OnEvent.Remove(this, &MultiplayerPhotonOculusController::OnEvent);
}

// --- identity and the platform room ---

void MultiplayerPhotonOculusController::GetLoggedInUserCallback(const Message<PlatformUser>& message) {
    // With local files the identity was already taken from the device settings, and a platform
    // answer must not overwrite it.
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
    // The identity is stored before any room is joined: MyOculusId goes into a new room's owner
    // and user list, and MyId goes into the avatar spawn event.
    MyId = user.id;
    MyOculusId = user.userName;
    MyProfilePicUrl = user.imageUrl;
    auto& relay = platform::relay::RelayClient::Current();
    relay.SetNickName(user.userName);
    relay.SetLocalPlayerProperties(
        {{OculusIdKey, std::to_string(user.id)}, {ProfileImgUrlKey, user.imageUrl}});
    // The check may start before there is a room, since Reconnect does nothing until
    // CurrentOculusRoomId is set.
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
    // The earlier room's name counts if it is a platform room id, as "42" is; a missing or
    // non-numeric name gives no value and leads to a new room.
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

// Called by the room manager once a platform room is entered, whether it was created, joined or
// reached through an invitation. From here the relay side follows.
void MultiplayerPhotonOculusController::OnPlatformRoomJoined(const std::string& roomId) {
    LogMultiplayer("Joined platform room " + roomId + ", joining its relay room next");
    // Set before the call below, because RelayRoomName reads the name from here.
    CurrentOculusRoomId = roomId;
    // If the relay is not ready yet this does nothing. The reconnect check then brings the
    // connection up, and OnJoinedLobby tries again.
    CreateOrJoinPhotonRoom();
    StartReconnectCheck();
}

// --- the relay connection ---

void MultiplayerPhotonOculusController::StartReconnectCheck() {
    // Several paths start this check; the guard keeps it to one timer, which first fires after one
    // second and then every half second.
    if (IsInvoking(kReconnectCheck)) {
        return;
    }
    InvokeRepeating(kReconnectCheck, 1.0f, 0.5f, [this] { Reconnect(); });
}

void MultiplayerPhotonOculusController::Reconnect() {
    auto& relay = platform::relay::RelayClient::Current();
    // Acting in the Disconnected state alone leaves a connection attempt that is still under way
    // undisturbed.
    if (relay.State() == platform::relay::ClientState::Disconnected && *CurrentOculusRoomId) {
        LogMultiplayer("Connecting to the relay service");
        relay.Connect(platform::relay::RelaySettings{}, kRelayAppVersion);
    }
}

void MultiplayerPhotonOculusController::OnJoinedLobby() {
    // Without a room name the client waits in the lobby, and OnPlatformRoomJoined continues once
    // the platform has answered.
    if (BuildManager::IsUsingLocalFiles() || *CurrentOculusRoomId) {
        CreateOrJoinPhotonRoom();
    }
}

void MultiplayerPhotonOculusController::OnConnectionFailed(platform::relay::DisconnectCause cause) {
    LogMultiplayer(std::string("Could not connect to the relay service: ") + platform::relay::ToString(cause),
                   TesselLoggingView::LogLevel::Error);
    // The usual fade-in comes with the local avatar in CreateLocalAvatar. Without a connection
    // that avatar is not created, so the view is opened here.
    Fader::FadeInAll({}, false);
}

// --- the relay room ---

std::optional<std::string> MultiplayerPhotonOculusController::SharedRoomName() const {
    // RelayRoomName gives the name the client aims for even while it is outside; this method
    // reports the name just while the client is in a relay room.
    if (!platform::relay::RelayClient::Current().InRoom()) {
        return std::nullopt;
    }
    return RelayRoomName();
}

std::string MultiplayerPhotonOculusController::RelayRoomName() const {
    if (BuildManager::IsUsingLocalFiles()) {
        return IsEditor() ? kLocalFilesEditorRoom : kLocalFilesRoom;
    }
    // Empty text means that no room has been chosen yet, and CreateOrJoinPhotonRoom stops on it.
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
    // The cached avatar spawn events depend on this: when a player leaves, the relay drops that
    // player's events, and later joiners do not build an avatar for someone who has gone.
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
    // With properties saved for room "10", joining "11" discards them, while joining "10" goes on
    // to use them below.
    if (saved && *RoomOfSavedProperties != roomName) {
        saved.reset();
        RoomOfSavedProperties = std::nullopt;
    }
    if (saved && saved->is_object() && !saved->empty()) {
        // The saved value is copied and not used up here, so another attempt at joining the same
        // room finds it again. The user list is reset because the others named in it may have left
        // meanwhile.
        Value properties = *saved;
        properties[UserListKey] = *MyOculusId;
        return properties;
    }
    return InitialRoomProperties();
}

Value MultiplayerPhotonOculusController::InitialRoomProperties() const {
    FamilyPhotosView& photoWall = Seam<FamilyPhotosView>::Get();
    platform::Entity* container = CameraController::CameraContainer();
    // Without a camera container the room starts with the identity rotation; glm takes w first.
    glm::quat rotation = container ? container->Rotation() : glm::quat(1, 0, 0, 0);
    // The photo tables and the videos are left out on purpose: SetupRoomPhotos and SetupRoomVideos
    // take a missing key as the sign that this room has none yet and fill it from the user's own
    // data.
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
    // Whatever an earlier membership left behind goes: its avatars were of players of that room.
    DestroyAvatars();
    // Raised before the spawn event goes out, so that avatar creations pending from an earlier
    // stay no longer match while the ones started from here on do.
    ++m_Membership;
    Seam<PositionControllerView>::Get().ResetPosition();
    // The event also comes back to this client, and its own avatar is built from that copy in
    // OnEvent, not here.
    RaiseAvatarSpawnEvent();
    SetupRoomPhotos();
    SetupRoomVideos();
    if (room->PlayerCount() > 1) {
        WriteAnalytics("JoinedMultiplayerSession", std::to_string(room->PlayerCount()));
    }
}

void MultiplayerPhotonOculusController::OnLeftRoom() {
    LogMultiplayer("Left the relay room");
    // Leaving counts as well, so a creation still waiting out its delay ends even if no other room
    // is joined.
    ++m_Membership;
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
    // With the entries gone, SetPlayerPosition finds no avatar for an actor number until a new
    // spawn event supplies one.
    m_PlayerAvatars.clear();
}

void MultiplayerPhotonOculusController::OnPlayerEnteredRoom(const platform::relay::Player& player) {
    LogMultiplayer(player.nickName + " joined the room");
    // Both calls act on the master client alone. The list is written first, because after handing
    // the role over this client would no longer be allowed to write it.
    UpdateUserList(player.nickName, false);
    HandMasterToReturningOwner(player);
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    if (room && room->PlayerCount() > 1) {
        WriteAnalytics("OtherUserJoinedMultiplayerSession", std::to_string(room->PlayerCount()));
    }
}

void MultiplayerPhotonOculusController::OnPlayerLeftRoom(const platform::relay::Player& player) {
    LogMultiplayer(player.nickName + " left the room");
    // The player may leave before the delayed creation has made an avatar. Nothing is destroyed
    // then, and CreateAvatarLater ends because it no longer finds the sender.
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

// Cuts at each bar and keeps empty parts: "a|b" gives two names, "a|" gives "a" and an empty name.
// Empty text gives no names at all rather than one empty name.
std::vector<std::string> MultiplayerPhotonOculusController::SplitUserList(const std::string& list) {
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

// Works on the property value alone and returns the new text. A current value that is not text
// gives no list, even when a name is to be added.
std::optional<std::string> MultiplayerPhotonOculusController::ChangedUserList(const Value& current,
                                                                              const std::string& playerName,
                                                                              bool remove) {
    if (!current.is_string()) {
        return std::nullopt;
    }
    std::vector<std::string> names = SplitUserList(current.get<std::string>());
    if (remove) {
        // Removes the first equal entry, so "a|b|a" without "a" becomes "b|a" and the second
        // player of that name stays listed. A name that is not found leaves the list unchanged.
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
    // Every member receives the join and leave events. Letting the master alone write keeps one
    // arrival from being added once per member.
    if (!room || !relay.IsMasterClient()) {
        return;
    }
    auto current = room->customProperties.find(UserListKey);
    std::optional<std::string> list =
        ChangedUserList(current == room->customProperties.end() ? Value() : *current, playerName, remove);
    LogMultiplayer("UserList is now " + list.value_or("(none)"));
    // When no list could be made, a null value is written in its place.
    relay.SetRoomProperties({{UserListKey, list ? Value(*list) : Value()}});
}

// The room's owner leads it: an owner who comes back after a drop gets the master role back from
// whoever took it over meanwhile, so that its lead orders count again.
void MultiplayerPhotonOculusController::HandMasterToReturningOwner(const platform::relay::Player& player) {
    auto& relay = platform::relay::RelayClient::Current();
    const platform::relay::Room* room = relay.CurrentRoom();
    if (!room || !relay.IsMasterClient()) {
        return;
    }
    const Value* owner = Find(room->customProperties, OwnerOculusIdKey);
    // The owner is recognised by nickname, without regard to case, because the room property holds
    // a name and not an actor number.
    if (!owner || !owner->is_string() ||
        !platform::text::EqualsIgnoreCase(player.nickName, owner->get<std::string>())) {
        return;
    }
    LogMultiplayer("Handing the master role back to the room's owner " + player.nickName);
    relay.SetMasterClient(player.actorNumber);
}

// --- experiences, ownership, invitations ---

void MultiplayerPhotonOculusController::DisconnectForThirdPartyExperience() {
    auto& relay = platform::relay::RelayClient::Current();
    // The properties have to be copied before Disconnect, while there is still a current room. The
    // room's name is kept with them so that RoomPropertiesFor can tell whether they fit the next
    // room.
    if (const platform::relay::Room* room = relay.CurrentRoom()) {
        RoomPropertiesBeforeThirdPartyExperience = room->customProperties;
        RoomOfSavedProperties = room->name;
    }
    // Stops the reconnect check. CurrentOculusRoomId stays set, so the running timer would
    // otherwise connect again about half a second after the disconnect.
    CancelInvoke();
    LogMultiplayer("Leaving the relay service for an experience");
    relay.Disconnect();
}

bool MultiplayerPhotonOculusController::IsRoomOwner() const {
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    if (!room) {
        // Outside a room, or in one that names no owner, the user counts as the owner and the own
        // photos may be published. An owner property that is not text gives false.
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
    // The room is asked for afresh, so the test for a free place uses the platform's present
    // member list. When the request fails the view has not been faded yet, and nothing needs
    // undoing.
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
    // More than the limit less one means that the limit is reached: with a limit of 4, three users
    // still get the invite screen and four get the room-full panel.
    bool full = room.users.size() > static_cast<size_t>(RoomStateController::MAX_USERS - 1);
    // Each way out of this callback has to fade the view in again, or the user would be left in
    // the dark, even when the controller is gone.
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
            // The fade-in waits for the platform's answer and happens whether that answer is a
            // success or an error.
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
        // The first friend in the list whose room passes all these tests decides; later ones are
        // not looked at. If none passes, the user gets a new room.
        if (friendAndRoom.user && room && !room->isMembershipLocked && room->viewerCanJoin &&
            room->joinPolicy != platform::headsetplatform::RoomJoinPolicy::None) {
            LogMultiplayer("Friend is in room " + std::to_string(room->id) + " joining!");
            _RoomManager->JoinExistingRoom(room->id);
            return;
        }
    }
    _RoomManager->CreateRoom();
}

// --- the shared room's state: the writers ---

void MultiplayerPhotonOculusController::SubscribeToHomeRoom() {
    // Each view is remembered by address, since the view behind a seam can be exchanged later.
    // Unsubscribing compares the addresses first and leaves a view that is no longer installed
    // untouched.
    m_SubscribedPosition = &Seam<PositionControllerView>::Get();
    m_SubscribedPosition->m_OnPositionChanged.Add(this,
                                                  &MultiplayerPhotonOculusController::OnPositionChanged);
    m_SubscribedGuide = &Seam<CairnView>::Get();
    m_SubscribedGuide->m_NaviStateChange.Add(this, &MultiplayerPhotonOculusController::OnBreathStateChanged);
    m_SubscribedPhotoWall = &Seam<FamilyPhotosView>::Get();
    m_SubscribedPhotoWall->m_OnPhotoAssignmentsChanged.Add(
        this, &MultiplayerPhotonOculusController::OnPhotoAssignmentsChanged);
    m_SubscribedPhotoWall->m_OnVideoDataLoaded.Add(this,
                                                   &MultiplayerPhotonOculusController::OnVideoDataLoaded);
    m_SubscribedPhotoWall->m_OnSetPhotoIndex.Add(this, &MultiplayerPhotonOculusController::OnSetPhotoIndex);
    SetupEnvironmentCallbacks();
}

void MultiplayerPhotonOculusController::SetupEnvironmentCallbacks() {
    m_SubscribedBackdrop = &Seam<EnvironmentView>::Get();
    m_SubscribedBackdrop->m_OnChangedEnvironment.Add(
        this, &MultiplayerPhotonOculusController::OnEnvironmentChanged);
}

// A view replaced since waking may be gone; its listener went silent with this component anyway.
void MultiplayerPhotonOculusController::UnsubscribeFromHomeRoom() {
    if (m_SubscribedPosition == &Seam<PositionControllerView>::Get()) {
        m_SubscribedPosition->m_OnPositionChanged.Remove(
            this, &MultiplayerPhotonOculusController::OnPositionChanged);
    }
    if (m_SubscribedGuide == &Seam<CairnView>::Get()) {
        m_SubscribedGuide->m_NaviStateChange.Remove(this,
                                                    &MultiplayerPhotonOculusController::OnBreathStateChanged);
    }
    if (m_SubscribedPhotoWall == &Seam<FamilyPhotosView>::Get()) {
        m_SubscribedPhotoWall->m_OnPhotoAssignmentsChanged.Remove(
            this, &MultiplayerPhotonOculusController::OnPhotoAssignmentsChanged);
        m_SubscribedPhotoWall->m_OnVideoDataLoaded.Remove(
            this, &MultiplayerPhotonOculusController::OnVideoDataLoaded);
        m_SubscribedPhotoWall->m_OnSetPhotoIndex.Remove(this,
                                                        &MultiplayerPhotonOculusController::OnSetPhotoIndex);
    }
    if (m_SubscribedBackdrop == &Seam<EnvironmentView>::Get()) {
        m_SubscribedBackdrop->m_OnChangedEnvironment.Remove(
            this, &MultiplayerPhotonOculusController::OnEnvironmentChanged);
    }
    m_SubscribedPosition = nullptr;
    m_SubscribedGuide = nullptr;
    m_SubscribedPhotoWall = nullptr;
    m_SubscribedBackdrop = nullptr;
}

// Outside a room this returns false without calling the relay, so the writers below may be called
// at any time.
bool MultiplayerPhotonOculusController::WriteRoomProperties(const Value& changes) {
    auto& relay = platform::relay::RelayClient::Current();
    return relay.InRoom() && relay.SetRoomProperties(changes);
}

// While the avatars stay out of videos, the others keep seeing the user at the last seat published.
void MultiplayerPhotonOculusController::OnPositionChanged(UserPosition position, int32_t seat) {
    if (!m_ShowAvatarsInVideo && IsImmersive(position)) {
        return;
    }
    PositionControllerView& positions = Seam<PositionControllerView>::Get();
    // The own avatar and voice are moved here directly; the other members move their copies when
    // the published properties reach them.
    if (_LocalAvatar) {
        positions.SetObjectPosition(_LocalAvatar.Get(), position, seat);
    }
    if (_LocalVoiceRecorder) {
        positions.SetObjectPosition(_LocalVoiceRecorder->entity(), position, seat);
    }
    // Place and seat go out in one call because readers need them as a pair: SetPlayerPosition
    // places by both, and GiveWayOnSharedSeat compares both.
    platform::relay::RelayClient::Current().SetLocalPlayerProperties(
        {{EnvironmentLocationKey, static_cast<int32_t>(position)}, {EnvironmentPositionIndexKey, seat}});
}

void MultiplayerPhotonOculusController::OnBreathStateChanged(bool on) {
    WriteRoomProperties({{CurrentBreathStateKey, on}});
}

void MultiplayerPhotonOculusController::OnSetPhotoIndex(int32_t index) {
    WriteRoomProperties({{FamilyPhotoIndexKey, index}});
}

// Only the owner's photos are the room's: a guest's own family photos stay on the guest's wall
// until the room's tables replace them.
void MultiplayerPhotonOculusController::OnPhotoAssignmentsChanged(std::string assignmentsJson,
                                                                  std::string rotationsJson) {
    // Set for guests too and outside a room. SetupRoomPhotos reads it on joining to decide whether
    // the own photos are ready to be published.
    _MyPhotosDataLoaded = true;
    if (!IsRoomOwner()) {
        return;
    }
    // Before a room is joined this write does nothing; SetupRoomPhotos then publishes the same
    // tables on joining.
    WriteRoomProperties({{PhotoAssignmentsJsonKey, assignmentsJson}, {PhotoRotationsJsonKey, rotationsJson}});
}

void MultiplayerPhotonOculusController::OnVideoDataLoaded(std::string videosJson) {
    _MyVideosDataLoaded = true;
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    // A room that already has videos keeps them, and the call below shows those instead of the
    // user's own.
    if (room && !Find(room->customProperties, VideosJsonKey)) {
        WriteRoomProperties({{VideosJsonKey, videosJson}});
    }
    SetupRoomVideos();
}

void MultiplayerPhotonOculusController::OnEnvironmentChanged(int32_t environment) {
    WriteRoomProperties({{EnvironmentTypeKey, environment}});
}

void MultiplayerPhotonOculusController::OnTrackingTypeChanged(bool isEyeLevel) {
    LogMultiplayer(std::string("In tracking type changed, setting local eye level tracking prop to ") +
                   (TrackingOriginIsEyeLevel() ? "true" : "false"));
    platform::relay::RelayClient::Current().SetLocalPlayerProperties({{IsTrackingEyeLevelKey, isEyeLevel}});
}

// --- the shared room's state: the appliers ---

void MultiplayerPhotonOculusController::OnRoomPropertiesChanged(const Value& changes) {
    if (const Value* index = Find(changes, FamilyPhotoIndexKey)) {
        ApplyPhotoIndex(*index);
    }
    if (const Value* page = Find(changes, FamilyPhotosPageKey)) {
        ApplyPhotosPage(*page);
    }
    if (const Value* on = Find(changes, CurrentBreathStateKey)) {
        ApplyBreathState(*on);
    }
    if (const Value* environment = Find(changes, EnvironmentTypeKey)) {
        ApplyEnvironment(*environment);
    }
    if (Find(changes, PhotoAssignmentsJsonKey)) {
        ApplyPhotoAssignments(changes);
    }
}

// Only a user at the wall sees the photo opened; one who walks there later sees none.
void MultiplayerPhotonOculusController::ApplyPhotoIndex(const Value& value) {
    std::optional<int32_t> index = Int32Of(value);
    // -1 is accepted as an index, and anything lower is refused with a log entry.
    if (!index || *index < -1) {
        LogIgnored(FamilyPhotoIndexKey, value, "not a photo index");
        return;
    }
    UserPosition here = *TesselPositionController::CurrentUserPosition;
    if (here != UserPosition::Family && here != UserPosition::Hallway2) {
        return;
    }
    FamilyPhotosView& wall = Seam<FamilyPhotosView>::Get();
    // A wall already at this index is left alone, so a change that comes back to the client that
    // made it does not open the photo again.
    if (*index != wall.m_CurrentPhotoIndex()) {
        wall.SetCurrentPhotoWithIndex(*index, false);
    }
}

void MultiplayerPhotonOculusController::ApplyPhotosPage(const Value& value) {
    std::optional<int32_t> page = Int32Of(value);
    if (!page) {
        LogIgnored(FamilyPhotosPageKey, value, "not a page number");
        return;
    }
    FamilyPhotosView& wall = Seam<FamilyPhotosView>::Get();
    if (*page != wall.m_CurrentPageNumber()) {
        wall.LoadWallPhotos();
    }
}

void MultiplayerPhotonOculusController::ApplyBreathState(const Value& value) {
    if (!value.is_boolean()) {
        LogIgnored(CurrentBreathStateKey, value, "not a flag");
        return;
    }
    Seam<CairnView>::Get().SetNaviState(value.get<bool>(), false);
}

// None or an unknown backdrop would fade every member out and load nothing.
void MultiplayerPhotonOculusController::ApplyEnvironment(const Value& value) {
    using EnvironmentType = EnvironmentController::EnvironmentType;
    std::optional<int32_t> environment = Int32Of(value);
    // The limits rely on the order of the enum, with Mountains as the lowest accepted value and
    // Ocean as the highest. A backdrop numbered outside them would be ignored here.
    if (!environment || *environment < static_cast<int32_t>(EnvironmentType::Mountains) ||
        *environment > static_cast<int32_t>(EnvironmentType::Ocean)) {
        LogIgnored(EnvironmentTypeKey, value, "not a backdrop");
        return;
    }
    Seam<EnvironmentView>::Get().SelectEnvironment(*environment);
}

// Rotations travel with their assignments; a change of the rotations alone is not applied.
void MultiplayerPhotonOculusController::ApplyPhotoAssignments(const Value& changes) {
    std::optional<std::string> assignments = TextOf(Find(changes, PhotoAssignmentsJsonKey));
    if (!assignments) {
        // Find may be dereferenced without a check because the one caller has already found this
        // key in the same changes.
        LogIgnored(PhotoAssignmentsJsonKey, *Find(changes, PhotoAssignmentsJsonKey), "not text");
        return;
    }
    const Value* rotationsValue = Find(changes, PhotoRotationsJsonKey);
    std::optional<std::string> rotations = TextOf(rotationsValue);
    // Rotations that are not text are logged and left out, and the assignments still go through.
    if (rotationsValue && !rotations) {
        LogIgnored(PhotoRotationsJsonKey, *rotationsValue, "not text");
    }
    // Both maps are checked before either is applied. Rotations that are text but cannot be read
    // therefore stop the assignments too, and the wall is not left with half of a change.
    bool readable = (assignments->empty() || IsFrameMap(*assignments, false)) &&
                    (!rotations || rotations->empty() || IsFrameMap(*rotations, true));
    if (!readable) {
        LogMultiplayer("Ignoring the room's photo assignments: the photo wall cannot read them",
                       TesselLoggingView::LogLevel::Error);
        return;
    }
    FamilyPhotosView& wall = Seam<FamilyPhotosView>::Get();
    if (!assignments->empty()) {
        wall.SetCurrentPhotoAssignmentDict(*assignments);
    }
    if (rotations && !rotations->empty()) {
        wall.SetCurrentPhotoRotationsDict(*rotations);
    }
    wall.LoadWallPhotos();
}

// Once a player has a seat, every change of its properties places its avatar again.
void MultiplayerPhotonOculusController::OnPlayerPropertiesChanged(const platform::relay::Player& player,
                                                                  const Value& changes) {
    bool isLocal = player.actorNumber == platform::relay::RelayClient::Current().LocalActorNumber();
    // Another player's avatar is placed even when just a location has been published, with seat 0
    // assumed. The local avatar waits until its own seat is among its properties.
    if ((!isLocal && Find(changes, EnvironmentLocationKey)) ||
        Find(player.customProperties, EnvironmentPositionIndexKey)) {
        SetPlayerPosition(&player);
    }
    // Only a new place or seat can start a conflict; a changed profile picture, for instance, must
    // not make anyone move.
    if (!isLocal && (Find(changes, EnvironmentLocationKey) || Find(changes, EnvironmentPositionIndexKey))) {
        GiveWayOnSharedSeat(player);
    }
}

// Two people who arrive at a place together each choose a seat before the other's choice reaches
// them, and end up on one seat. Every client sees the same actor numbers, so they agree without a
// word: the higher number chooses again, now knowing the other's seat; the lower one stays.
void MultiplayerPhotonOculusController::GiveWayOnSharedSeat(const platform::relay::Player& other) {
    auto& relay = platform::relay::RelayClient::Current();
    const platform::relay::Room* room = relay.CurrentRoom();
    const platform::relay::Player* self = room ? room->GetPlayer(relay.LocalActorNumber()) : nullptr;
    // As actor 5, this client goes on when actor 3 shares its seat, and returns when it is actor
    // 7, because 7 will do the moving. Exactly one of the two therefore gives way.
    if (!self || other.actorNumber > self->actorNumber) {
        return;
    }
    auto seatOf = [](const platform::relay::Player& player) -> std::optional<std::pair<int32_t, int32_t>> {
        const Value* location = Find(player.customProperties, EnvironmentLocationKey);
        const Value* seat = Find(player.customProperties, EnvironmentPositionIndexKey);
        std::optional<int32_t> place = location ? Int32Of(*location) : std::nullopt;
        std::optional<int32_t> index = seat ? Int32Of(*seat) : std::nullopt;
        // A seat counts when both numbers are known and readable. Missing values must not be read
        // as place 0, seat 0, or two players who have published nothing would seem to share it.
        if (!place || !index) {
            return std::nullopt;
        }
        return std::make_pair(*place, *index);
    };
    std::optional<std::pair<int32_t, int32_t>> mine = seatOf(*self);
    // If the other player has no known seat, the comparison comes out unequal and this client
    // stays where it is.
    if (!mine || mine != seatOf(other)) {
        return;
    }
    // Inside the VR player or the photo sphere nobody sits; a tutorial puts its user on seat 0 itself.
    if (IsImmersive(static_cast<UserPosition>(mine->first)) ||
        (mine->second == 0 && Seam<TutorialView>::Get().IsTutorialPlaying())) {
        return;
    }
    LogMultiplayer(other.nickName + " sits on our seat " + std::to_string(mine->second) +
                   ", choosing another");
    Seam<PositionControllerView>::Get().ResetPosition();
}

void MultiplayerPhotonOculusController::SetPlayerPosition(const platform::relay::Player* player) {
    if (!player) {
        return;
    }
    auto avatar = m_PlayerAvatars.find(player->actorNumber);
    // Properties can arrive before the delayed avatar creation. They are not lost:
    // CreateRemoteAvatar calls this method at its end, with whatever the player has published by
    // then.
    if (avatar == m_PlayerAvatars.end() || !avatar->second) {
        return;
    }
    const Value& properties = player->customProperties;
    const Value* locationValue = Find(properties, EnvironmentLocationKey);
    const Value* seatValue = Find(properties, EnvironmentPositionIndexKey);
    // A missing or unreadable place or seat falls back to 0, so an avatar gets a position even
    // before its player has published one.
    auto position = static_cast<UserPosition>(locationValue ? Int32Of(*locationValue).value_or(0) : 0);
    int32_t seat = seatValue ? Int32Of(*seatValue).value_or(0) : 0;
    if (!m_ShowAvatarsInVideo && IsImmersive(position)) {
        return;
    }
    platform::Entity* object = avatar->second.Get();
    Seam<PositionControllerView>::Get().SetObjectPosition(object, position, seat);
    bool isLocal = player->actorNumber == platform::relay::RelayClient::Current().LocalActorNumber();
    const Value* eyeLevel = Find(properties, IsTrackingEyeLevelKey);
    // Runs after SetObjectPosition, which would overwrite it. For another player who is not
    // tracked at eye level the height becomes FloorHeight, while x and z keep the seat's values; a
    // missing flag leaves the height alone.
    if (!isLocal && eyeLevel && eyeLevel->is_boolean() && !eyeLevel->get<bool>()) {
        glm::vec3 at = object->Position();
        object->SetPosition({at.x, TesselPositionController::FloorHeight, at.z});
    }
}

void MultiplayerPhotonOculusController::SetLocalPlayerPosition() {
    platform::relay::RelayClient& client = platform::relay::RelayClient::Current();
    if (const platform::relay::Room* room = client.CurrentRoom()) {
        SetPlayerPosition(room->GetPlayer(client.LocalActorNumber()));
    }
}

bool MultiplayerPhotonOculusController::IsAnyUserAtPosition(UserPosition position) {
    // The own place is read from the position controller and not from the relay, so the answer
    // also holds outside a room and before the own properties are published.
    if (position == *TesselPositionController::CurrentUserPosition) {
        return true;
    }
    const auto& relay = platform::relay::RelayClient::Current();
    const platform::relay::Room* room = relay.CurrentRoom();
    if (!room || room->PlayerCount() < 2) {
        return false;
    }
    for (const auto& [actor, player] : room->players) {
        if (actor == relay.LocalActorNumber()) {
            continue;
        }
        const Value* location = Find(player.customProperties, EnvironmentLocationKey);
        // A location that is not a number gives no value, which is equal to no position.
        if (location && Int32Of(*location) == static_cast<int32_t>(position)) {
            return true;
        }
    }
    return false;
}

void MultiplayerPhotonOculusController::SetVideoTimeForRoom() {
    WriteRoomProperties({{VideoSyncController::CurrentVideoTimeKey,
                          Seam<EntertainmentCenterView>::Get().GetVideoTimeInSeconds()}});
}

// --- the shared room's state: on joining ---

// A room with photo tables shows them; a room without any gets the owner's own.
void MultiplayerPhotonOculusController::SetupRoomPhotos() {
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    if (!room) {
        return;
    }
    const Value* assignmentsValue = Find(room->customProperties, PhotoAssignmentsJsonKey);
    if (!assignmentsValue) {
        // If the own photos are still loading, nothing happens now; OnPhotoAssignmentsChanged
        // publishes them once they are there.
        if (_MyPhotosDataLoaded) {
            PublishOwnPhotos();
            Seam<FamilyPhotosView>::Get().SetupForMyPhotos();
        }
        return;
    }
    std::optional<std::string> assignments = TextOf(assignmentsValue);
    if (!assignments) {
        LogIgnored(PhotoAssignmentsJsonKey, *assignmentsValue, "not text");
        return;
    }
    // Empty text leaves the wall as it is, unlike "{}", which is a readable map and is handed to
    // the wall below.
    if (assignments->empty()) {
        return;
    }
    std::optional<std::string> rotations = TextOf(Find(room->customProperties, PhotoRotationsJsonKey));
    // Readability is checked before the wall is touched, so it keeps its present photos when
    // either map is refused. Empty rotations are allowed and skipped.
    if (!IsFrameMap(*assignments, false) ||
        (rotations && !rotations->empty() && !IsFrameMap(*rotations, true))) {
        LogMultiplayer("Ignoring the room's photo assignments: the photo wall cannot read them",
                       TesselLoggingView::LogLevel::Error);
        return;
    }
    FamilyPhotosView& wall = Seam<FamilyPhotosView>::Get();
    wall.SetCurrentPhotoAssignmentDict(*assignments);
    if (rotations && !rotations->empty()) {
        wall.SetCurrentPhotoRotationsDict(*rotations);
    }
    wall.LoadWallPhotosFromAssignments();
}

// The owner's own maps ("{}" for one it has none of); a guest publishes nothing.
void MultiplayerPhotonOculusController::PublishOwnPhotos() {
    if (!IsRoomOwner()) {
        return;
    }
    FamilyPhotosView& wall = Seam<FamilyPhotosView>::Get();
    std::string assignments = wall.PhotoAssignmentDictionary();
    std::string rotations = wall.PhotoRotationsDictionary();
    if (assignments.empty()) {
        // An empty map in place of empty text lets joining clients apply the owner's empty table
        // instead of passing over it.
        assignments = "{}";
    }
    if (rotations.empty()) {
        rotations = "{}";
    }
    // The same test that the receivers use, so nothing is written that the other members would
    // refuse.
    if (!IsFrameMap(assignments, false) || !IsFrameMap(rotations, true)) {
        LogMultiplayer("Could not write the own photo assignments to the room: they are not frame maps",
                       TesselLoggingView::LogLevel::Error);
        return;
    }
    if (!WriteRoomProperties({{PhotoAssignmentsJsonKey, assignments}, {PhotoRotationsJsonKey, rotations}})) {
        LogMultiplayer("Could not write the own photo assignments to the room",
                       TesselLoggingView::LogLevel::Error);
    }
}

// The first videos published stay the room's: a later change of "VideosJson" is not applied.
void MultiplayerPhotonOculusController::SetupRoomVideos() {
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    if (!room) {
        return;
    }
    const Value* videosValue = Find(room->customProperties, VideosJsonKey);
    // The key's presence settles the matter: even a value that is empty or not text keeps the
    // user's own videos from being published over it.
    if (videosValue) {
        std::optional<std::string> videos = TextOf(videosValue);
        if (!videos) {
            LogIgnored(VideosJsonKey, *videosValue, "not text");
        } else if (!videos->empty()) {
            Seam<FamilyPortalApiView>::Get().SetupVideosDataFromVideosApiResponse(*videos);
        }
        return;
    }
    if (!_MyVideosDataLoaded) {
        return;
    }
    FamilyPhotosView& wall = Seam<FamilyPhotosView>::Get();
    std::string mine = wall.MyVideos();
    // "[]" marks a room whose videos are published but empty. The key then exists, and later
    // members do not fill it with theirs.
    WriteRoomProperties({{VideosJsonKey, mine.empty() ? std::string("[]") : mine}});
    wall.SetupForMyVideos();
}

// --- the shared room's state: 360 photo and content indicators ---

void MultiplayerPhotonOculusController::SetVrPhotoVideoForSelf(const FamilyPhotoData* photo) {
    // A null photo is written as empty text, which is how ClearVrPhotoForSelf takes the photo
    // back.
    std::string json = photo ? platform::json::Dump(photo->ToJson()) : std::string();
    platform::relay::RelayClient::Current().SetLocalPlayerProperties({{VrPhotoKey, json}});
}

// Empty text, not a missing key: the others read it as "no photo".
void MultiplayerPhotonOculusController::ClearVrPhotoForSelf() {
    SetVrPhotoVideoForSelf(nullptr);
}

void MultiplayerPhotonOculusController::ShowVrVideoIndicator(const ApiVideo& video) {
    ShowContentIndicator(m_ContentIndicatorPrefab, video.ToJsonText());
}

void MultiplayerPhotonOculusController::Show360PhotoIndicator(const FamilyPhotoData& photo) {
    ShowContentIndicator(m_VrPhotoIndicatorPrefab, platform::json::Dump(photo.ToJson()));
}

void MultiplayerPhotonOculusController::ShowContentIndicator(const std::string& templateName,
                                                             const std::string& contentJson) {
    // The indicator's position is taken from the local avatar, so none can be shown during the
    // delay before that avatar exists.
    if (!_LocalAvatar) {
        LogMultiplayer("No content indicator without a local avatar");
        return;
    }
    glm::vec3 at = _LocalAvatar->Position() + glm::vec3(0.0f, kContentIndicatorHeight, 0.0f);
    // Instantiated through the relay so that the other members get it too. The content travels as
    // the single element of the instantiation data, which lets each copy read what it stands for.
    platform::Entity* indicator = platform::relay::RelayClient::Current().Instantiate(
        templateName, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 0, Value::array({contentJson}));
    _ContentIndicator = platform::Ref<platform::Entity>(indicator);
}

void MultiplayerPhotonOculusController::DestroyVrContentIndicator() {
    if (_ContentIndicator) {
        // Goes through the relay as its creation did, and concerns the indicator shown last, the
        // one _ContentIndicator refers to.
        platform::relay::RelayClient::Current().Destroy(_ContentIndicator.Get());
    }
}

// --- avatars and voice ---

// Cached for later joiners; the relay drops it from the cache when this player leaves.
void MultiplayerPhotonOculusController::RaiseAvatarSpawnEvent() {
    auto& relay = platform::relay::RelayClient::Current();
    platform::relay::RaiseEventOptions options;
    options.receivers = platform::relay::ReceiverGroup::All;
    options.caching = platform::relay::EventCaching::AddToRoomCache;
    // The content is a pair such as [1001, "42"]: a newly allocated view id, which every client
    // gives to its copy of the avatar, and the user id as text. OnEvent refuses any other shape.
    Value content = Value::array({relay.AllocateViewId(), std::to_string(*MyId)});
    relay.RaiseEvent(static_cast<uint8_t>(TesselPhotonEventCodes::InstantiateVrAvatarEventCode), content,
                     options, true);
}

void MultiplayerPhotonOculusController::OnEvent(const platform::relay::EventData& event) {
    if (event.code != static_cast<uint8_t>(TesselPhotonEventCodes::InstantiateVrAvatarEventCode)) {
        return;
    }
    const Value& content = event.content;
    // The view id stays empty unless the content is an array of two, so the test below reaches
    // content[1] only when that element exists.
    std::optional<int32_t> viewId =
        content.is_array() && content.size() == 2 ? Int32Of(content[0]) : std::nullopt;
    if (!viewId || !content[1].is_string()) {
        LogMultiplayer("Ignoring an avatar spawn event from " + std::to_string(event.sender) +
                           " that is not a view id and a user id: " + platform::json::Dump(content),
                       TesselLoggingView::LogLevel::Error);
        return;
    }
    StartRoutine(CreateAvatarLater(event.sender, *viewId, content[1].get<std::string>()));
}

// Actor numbers are only unique within one stay in a room: a spawn event of a room the user has left
// meanwhile would otherwise find a player of the same number in the next one.
platform::Routine MultiplayerPhotonOculusController::CreateAvatarLater(int sender, int viewId,
                                                                       std::string userId) {
    // Taken before the wait and compared after it: leaving or joining a room meanwhile raises the
    // counter. With 3 at the start and 4 after the delay, the event belongs to an earlier stay.
    uint64_t membership = m_Membership;
    co_await platform::WaitForSecondsRealtime(kAvatarCreationDelay);
    if (membership != m_Membership) {
        co_return;
    }
    auto& relay = platform::relay::RelayClient::Current();
    const platform::relay::Room* room = relay.CurrentRoom();
    // Looked up after the wait and not passed in, because the sender can leave during the delay
    // and a pointer taken earlier might no longer be valid.
    const platform::relay::Player* player = room ? room->GetPlayer(sender) : nullptr;
    if (!player) {
        co_return;
    }
    if (sender == relay.LocalActorNumber()) {
        CreateLocalAvatar(sender, viewId, userId);
    } else {
        CreateRemoteAvatar(*player, viewId, userId);
    }
}

void MultiplayerPhotonOculusController::CreateLocalAvatar(int actor, int viewId, const std::string& userId) {
    platform::Entity* avatar = platform::Instantiate(m_LocalAvatarPrefab);
    if (!avatar) {
        LogMultiplayer("No local avatar template named " + m_LocalAvatarPrefab,
                       TesselLoggingView::LogLevel::Error);
        return;
    }
    // Has to come before KeepAvatar, which destroys the earlier avatar along with the objects
    // attached to it. The voice is then attached to the new avatar below.
    if (HasLiveVoice()) {
        // The voice object is the room's: it must not go with an earlier local avatar.
        _LocalVoiceRecorder->entity()->SetParent(nullptr);
    }
    KeepAvatar(actor, avatar);
    _LocalAvatar = platform::Ref<platform::Entity>(avatar);
    // A voice that is still alive is reused, so a repeated spawn event does not give the user a
    // second one.
    if (!HasLiveVoice()) {
        CreateLocalVoice();
    }
    AttachLocalVoice();
    SetupAvatarIdentity(avatar, viewId, actor, userId);
    // The view opens now that the avatar exists; on the normal way into a room this is the fade-in
    // the user sees.
    Fader::FadeInAll({}, false);
    Seam<PositionControllerView>::Get().SetObjectPosition(
        avatar, *TesselPositionController::CurrentUserPosition,
        *TesselPositionController::CurrentUserPositionIndex);
}

// Builds the copy of another member's avatar. Unlike the local one it gets no voice here: that
// player's voice object comes through the relay, and LipSyncCannedContext finds it by its owner.
void MultiplayerPhotonOculusController::CreateRemoteAvatar(const platform::relay::Player& player, int viewId,
                                                           const std::string& userId) {
    platform::Entity* avatar = platform::Instantiate(m_RemoteAvatarPrefab);
    if (!avatar) {
        LogMultiplayer("No remote avatar template named " + m_RemoteAvatarPrefab,
                       TesselLoggingView::LogLevel::Error);
        return;
    }
    auto* platformAvatar = avatar->GetComponent<platform::headsetplatform::PlatformAvatar>();
    if (platformAvatar && platform::HeadsetRuntime::Current().HeadsetType() == kFullDetailHeadsetCode) {
        platformAvatar->m_LevelOfDetail = platform::headsetplatform::AvatarLevelOfDetail::Highest;
    }
    KeepAvatar(player.actorNumber, avatar);
    SetupAvatarIdentity(avatar, viewId, player.actorNumber, userId);
    if (auto* label = avatar->GetComponentInChildren<AvatarUiController>()) {
        label->SetupForPlayer(player);
    }
    // Earlier property changes found no avatar to move, so the player's present properties are
    // applied once here.
    SetPlayerPosition(&player);
}

// A second spawn event of one actor replaces its avatar rather than leaving the first one behind.
void MultiplayerPhotonOculusController::KeepAvatar(int actor, platform::Entity* avatar) {
    auto earlier = m_PlayerAvatars.find(actor);
    // The check against the new avatar keeps a repeated call with the same object from destroying
    // what it is about to store.
    if (earlier != m_PlayerAvatars.end() && earlier->second && earlier->second.Get() != avatar) {
        platform::Destroy(earlier->second.Get());
    }
    m_PlayerAvatars[actor] = platform::Ref<platform::Entity>(avatar);
}

void MultiplayerPhotonOculusController::SetupAvatarIdentity(platform::Entity* avatar, int viewId, int owner,
                                                            const std::string& userId) {
    auto* view = avatar->GetComponent<platform::relay::NetworkView>();
    if (!view) {
        view = avatar->AddComponent<platform::relay::NetworkView>();
    }
    // The id comes from the spawn event, so the copies of this avatar on all clients carry the
    // same one and belong together for the relay.
    view->SetViewId(viewId, owner);
    // "0" is what a client without a usable user id sends; the avatar then falls back to the
    // configured id.
    std::string id = userId.empty() || userId == "0" ? m_CrossPlatformAvatarId : userId;
    if (auto* platformAvatar = avatar->GetComponent<platform::headsetplatform::PlatformAvatar>()) {
        platformAvatar->m_UserId = id;
    }
    LogMultiplayer("Instantiating avatar with id " + id);
}

// A voice object whose destruction is under way counts as gone.
bool MultiplayerPhotonOculusController::HasLiveVoice() const {
    return _LocalVoiceRecorder && !_LocalVoiceRecorder->entity()->IsDestroyPending();
}

void MultiplayerPhotonOculusController::CreateLocalVoice() {
    // Created through the relay, so each member receives a copy owned by this player; the remote
    // avatar's mouth follows that copy.
    platform::Entity* voice = platform::relay::RelayClient::Current().Instantiate(
        kPlayerVoiceTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 0);
    if (!voice) {
        return;
    }
    _LocalVoiceRecorder =
        platform::Ref<platform::relay::VoiceRecorder>(voice->GetComponent<platform::relay::VoiceRecorder>());
}

// The voice object moves with the local avatar, and the avatar with the user's camera rig.
void MultiplayerPhotonOculusController::AttachLocalVoice() {
    if (!_LocalAvatar) {
        return;
    }
    if (_LocalVoiceRecorder) {
        _LocalVoiceRecorder->entity()->SetParent(_LocalAvatar.Get());
    }
    // Without a camera container the avatar keeps its parent and the voice is still attached to
    // it.
    if (platform::Entity* rig = CameraController::CameraContainer()) {
        _LocalAvatar->SetParent(rig);
    }
    if (auto* lipSync = _LocalAvatar->GetComponent<OVRLipSyncContextCanned>()) {
        lipSync->SetupVoiceRecorder(_LocalVoiceRecorder.Get());
    }
}

void MultiplayerPhotonOculusController::RecreateVoiceRecorder() {
    // A living voice makes this call do nothing, so it may be repeated freely. Otherwise a new
    // voice is made and hung on the present local avatar, if there is one.
    if (HasLiveVoice()) {
        return;
    }
    CreateLocalVoice();
    AttachLocalVoice();
}

void MultiplayerPhotonOculusController::DestroyLocalVoice() {
    if (!_LocalVoiceRecorder) {
        return;
    }
    // The relay destroys the object by its network view; a voice object without one is left in
    // place.
    if (auto* view = _LocalVoiceRecorder->GetComponent<platform::relay::NetworkView>()) {
        platform::relay::RelayClient::Current().Destroy(view);
    }
}

void MultiplayerPhotonOculusController::SpawnAvatars() {
    for (auto& avatar : m_TestAvatars) {
        // A missing template leaves the slot empty, and RepositionTestAvatars passes over it.
        avatar = platform::Ref<platform::Entity>(platform::Instantiate(m_TestAvatarPrefab));
    }
}

void MultiplayerPhotonOculusController::RepositionTestAvatars() {
    PositionControllerView& positions = Seam<PositionControllerView>::Get();
    for (size_t seat = 0; seat < m_TestAvatars.size(); ++seat) {
        if (m_TestAvatars[seat]) {
            // The slot number serves as the seat, so the avatar in slot 2 sits on seat 2 of the
            // test position even when an earlier slot is empty.
            positions.SetObjectPosition(m_TestAvatars[seat].Get(), m_TestPosition,
                                        static_cast<int32_t>(seat));
        }
    }
}

}  // namespace tessel
