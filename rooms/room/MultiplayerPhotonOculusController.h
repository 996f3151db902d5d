#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ApplicationLoader.h"
#include "app/SceneSingleton.h"
#include "app/position/UserPosition.h"
#include "app/seams/AppSeams.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/headsetplatform/PlatformRecords.h"
#include "platform/relay/RelayTypes.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
namespace relay {
class VoiceRecorder;
}
}  // namespace platform

namespace tessel {

class FadingUiPanel;
class MirtRoomManager;
class TesselInvitationsController;

// The home scene's room controller: keeps the user in a shared room of up to four people, even
// alone. A shared room is the user's private platform room paired with the relay room named by that
// room's id in decimal. Identity and room state are per-device statics, so they survive the reload
// of the home scene after an experience scene.
//
// What the people in a room see together lives in the relay room's properties and in each player's
// properties: the controller writes them when the home room's controllers report a change and
// applies them when the relay reports one. The relay runs the writer's own properties-changed
// callback inside the write, so every applier also runs on the writer: the appliers compare with
// what is shown and call the home room without raising its events again, which is what keeps a
// change from echoing around the room.
class MultiplayerPhotonOculusController : public SceneSingleton<MultiplayerPhotonOculusController>,
                                          public MultiplayerControllerView {
public:
    using UserPosition = Position::UserPosition;

    static constexpr int MAX_PLAYERS = 4;
    static constexpr const char* kRelayAppVersion = "0.1";
    static constexpr const char* kReconnectCheck = "Reconnect";
    static constexpr const char* kLocalFilesRoom = "DEVROOM";
    static constexpr const char* kLocalFilesEditorRoom = "DEVROOMEDITOR";

    // Room and player property names.
    static constexpr const char* OwnerOculusIdKey = "OwnerOculusId";
    static constexpr const char* UserListKey = "UserList";
    static constexpr const char* FamilyPhotoIndexKey = "FamilyPhotoIndex";
    static constexpr const char* FamilyPhotosPageKey = "FamilyPhotosPage";
    static constexpr const char* CurrentBreathStateKey = "CurrentBreathState";
    static constexpr const char* EnvironmentTypeKey = "EnvironmentType";
    static constexpr const char* RotationKey = "Rotation";
    static constexpr const char* HeadsetTypeKey = "HeadsetType";
    static constexpr const char* OculusIdKey = "OculusId";
    static constexpr const char* ProfileImgUrlKey = "ProfileImgUrl";
    static constexpr const char* IsTrackingEyeLevelKey = "IsTrackingEyeLevel";
    static constexpr const char* PhotoAssignmentsJsonKey = "PhotoAssignmentsJson";
    static constexpr const char* PhotoRotationsJsonKey = "PhotoRotationsJson";
    static constexpr const char* VideosJsonKey = "VideosJson";
    static constexpr const char* EnvironmentLocationKey = "EnvironmentLocation";
    static constexpr const char* EnvironmentPositionIndexKey = "EnvironmentPositionIndex";
    static constexpr const char* VrPhotoKey = "VrPhoto";
    // How far above the local avatar a content indicator floats.
    static constexpr float kContentIndicatorHeight = 0.5f;
    static constexpr const char* kPlayerVoiceTemplate = "PhotonPlayerVoice";
    // Seconds of real time between a spawn event and its avatar.
    static constexpr double kAvatarCreationDelay = 0.1;
    // The headset runtime's raw system-headset code that shows remote avatars in full detail.
    static constexpr int32_t kFullDetailHeadsetCode = 9;

    // Relay event codes.
    enum class TesselPhotonEventCodes : uint8_t {
        InstantiateVrAvatarEventCode = 123,
        ForceFollow = 151,
        ForceUnfollow = 152,
    };

    // The current platform room's id in decimal ("DEVROOM" in local-files mode); none until known.
    static inline platform::PerDevice<std::optional<std::string>> CurrentOculusRoomId;
    static inline platform::PerDevice<uint64_t> MyId;
    // The platform user name, which is also the user's name in the relay room.
    static inline platform::PerDevice<std::string> MyOculusId;
    static inline platform::PerDevice<std::string> MyProfilePicUrl;
    // Set by the application loader once it has initialised the headset platform's service.
    static inline platform::PerDevice<bool>& IsOculusPlatformInitialized =
        ApplicationLoader::PlatformServiceInitialized;
    // The relay room's properties kept when the user left for an experience scene.
    static inline platform::PerDevice<std::optional<platform::relay::Value>>
        RoomPropertiesBeforeThirdPartyExperience;
    // The relay room those properties came from: only that room is recreated with them.
    static inline platform::PerDevice<std::optional<std::string>> RoomOfSavedProperties;

    // Scene-set.
    // Names of the avatar templates.
    std::string m_LocalAvatarPrefab;
    std::string m_RemoteAvatarPrefab;
    platform::Ref<FadingUiPanel> m_RoomFullPanel;
    // Found among the controller's children when it wakes.
    platform::Ref<TesselInvitationsController> m_InvitationsController;
    std::string m_CrossPlatformAvatarId;
    // Names of the networked templates of the indicators over a user in a VR video or a 360 photo.
    std::string m_ContentIndicatorPrefab;
    std::string m_VrPhotoIndicatorPrefab;
    // False keeps a user's avatar at its seat for the others while the user is inside a VR video or
    // a 360 photo.
    bool m_ShowAvatarsInVideo = false;

    // The players' avatars by relay actor number; emptied on every join.
    std::map<int, platform::Ref<platform::Entity>> m_PlayerAvatars;
    platform::Ref<platform::Entity> _LocalAvatar;
    platform::Ref<platform::relay::VoiceRecorder> _LocalVoiceRecorder;
    // The indicator this user created over its avatar, if any.
    platform::Ref<platform::Entity> _ContentIndicator;
    // Set once the user's own family photos (videos) have loaded from the portal.
    bool _MyPhotosDataLoaded = false;
    bool _MyVideosDataLoaded = false;
    // Test avatars: four of the template, put at the seats of a position.
    std::string m_TestAvatarPrefab;
    UserPosition m_TestPosition = UserPosition::Entertainment;
    std::array<platform::Ref<platform::Entity>, 4> m_TestAvatars;

    MultiplayerPhotonOculusController();
    ~MultiplayerPhotonOculusController() override;

    // The platform room of an invitation accepted at launch, cleared by the call so that a later
    // reload of the home scene does not rejoin it. Nothing when there is none.
    static std::optional<uint64_t> TakeInviteRoomIdAtLaunch();

    void JoinExistingRoom(uint64_t roomId);
    void CreateNewRoom() override;
    // True outside a relay room, in one without an owner, or when the owner's name is ours (any case).
    bool IsRoomOwner() const override;
    // The relay room's name while in one.
    std::optional<std::string> SharedRoomName() const override;
    // Keeps the room's properties, stops every timer and leaves the relay service for an
    // experience scene; the home scene's next controller joins the same shared room again.
    void DisconnectForThirdPartyExperience();
    void LaunchInviteFlow();
    MirtRoomManager* RoomManager() const { return _RoomManager.get(); }

    // The master's bookkeeping of "UserList" (relay names joined by "|").
    void UpdateUserList(const std::string& playerName, bool remove);
    void HandMasterToReturningOwner(const platform::relay::Player& player);
    // The new "UserList" for an arrival (or a departure); none when the property is missing or not text.
    // The relay names of a "UserList" text, in order.
    static std::vector<std::string> SplitUserList(const std::string& list);
    static std::optional<std::string> ChangedUserList(const platform::relay::Value& current,
                                                      const std::string& playerName, bool remove);
    void CreateOrJoinPhotonRoom();
    void StartReconnectCheck();
    void Reconnect();

    // --- the shared room's state ---

    // The player property "VrPhoto": the photo's JSON, empty text for none.
    void SetVrPhotoVideoForSelf(const FamilyPhotoData* photo) override;
    void ClearVrPhotoForSelf() override;
    // Network-create the indicator 0.5 above the local avatar, for everyone in the room; the video's
    // (photo's) JSON is its creation data. Nothing without a local avatar.
    void ShowVrVideoIndicator(const ApiVideo& video) override;
    void Show360PhotoIndicator(const FamilyPhotoData& photo) override;
    void DestroyVrContentIndicator() override;
    // Places the player's avatar at the seat the player published.
    void SetPlayerPosition(const platform::relay::Player* player);
    // The same for the local player (the room's copy of it; nothing outside a room).
    void SetLocalPlayerPosition() override;
    // True for the user's own position (even outside a room), or when another player is there.
    static bool IsAnyUserAtPosition(UserPosition position);
    // "CurrentVideoTime": the TV's playing time in seconds (skipped outside a relay room).
    void SetVideoTimeForRoom();

    // --- avatars and voice ---

    // Code 123 starts an avatar's creation; other codes belong to others.
    void OnEvent(const platform::relay::EventData& event);
    // Destroys the local voice object on every client; RecreateVoiceRecorder makes it again (only
    // when there is no live one).
    void DestroyLocalVoice();
    void RecreateVoiceRecorder();
    void SpawnAvatars();
    void RepositionTestAvatars();

    void GetLoggedInUserCallback(
        const platform::headsetplatform::Message<platform::headsetplatform::PlatformUser>& message);
    // A search for a friend's room to join; nothing starts it.
    void GetLoggedInUserFriendsAndRoomsCallback(
        const platform::headsetplatform::Message<std::vector<platform::headsetplatform::UserAndRoom>>&
            message);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartLocalFilesMode();
    void SubscribeToRelay();
    void UnsubscribeFromRelay();
    void JoinStartRoom();
    void OnPlatformRoomJoined(const std::string& roomId);
    std::string RelayRoomName() const;
    platform::relay::Value RoomPropertiesFor(const std::string& roomName);
    platform::relay::Value InitialRoomProperties() const;
    void ShowInviteFlowFor(const platform::headsetplatform::PlatformRoom& room);
    void DestroyAvatars();

    void OnJoinedLobby();
    void OnConnectionFailed(platform::relay::DisconnectCause cause);
    void OnJoinedRoom();
    void OnJoinRoomFailed(int code, const std::string& message);
    void OnLeftRoom();
    void OnPlayerEnteredRoom(const platform::relay::Player& player);
    void OnPlayerLeftRoom(const platform::relay::Player& player);

    // The writers: handlers of the home room's events.
    void OnPositionChanged(UserPosition position, int32_t seat);
    void OnBreathStateChanged(bool on);
    void OnSetPhotoIndex(int32_t index);
    void OnPhotoAssignmentsChanged(std::string assignmentsJson, std::string rotationsJson);
    void OnVideoDataLoaded(std::string videosJson);
    void OnEnvironmentChanged(int32_t environment);
    void OnTrackingTypeChanged(bool isEyeLevel);
    // The appliers.
    void OnRoomPropertiesChanged(const platform::relay::Value& changes);
    void OnPlayerPropertiesChanged(const platform::relay::Player& player,
                                   const platform::relay::Value& changes);

    void GiveWayOnSharedSeat(const platform::relay::Player& other);
    void SubscribeToHomeRoom();
    void SetupEnvironmentCallbacks();
    void UnsubscribeFromHomeRoom();
    // A room write; skipped outside a relay room.
    bool WriteRoomProperties(const platform::relay::Value& changes);
    void ApplyPhotoIndex(const platform::relay::Value& index);
    void ApplyPhotosPage(const platform::relay::Value& page);
    void ApplyBreathState(const platform::relay::Value& on);
    void ApplyEnvironment(const platform::relay::Value& environment);
    void ApplyPhotoAssignments(const platform::relay::Value& changes);
    // On joining: the room's photo wall and family videos, or the user's own ones published.
    void SetupRoomPhotos();
    void PublishOwnPhotos();
    void SetupRoomVideos();
    void ShowContentIndicator(const std::string& templateName, const std::string& contentJson);

    void RaiseAvatarSpawnEvent();
    platform::Routine CreateAvatarLater(int sender, int viewId, std::string userId);
    void CreateLocalAvatar(int actor, int viewId, const std::string& userId);
    void CreateRemoteAvatar(const platform::relay::Player& player, int viewId, const std::string& userId);
    // Keeps `avatar` as the actor's, destroying an earlier one of that actor.
    void KeepAvatar(int actor, platform::Entity* avatar);
    void SetupAvatarIdentity(platform::Entity* avatar, int viewId, int owner, const std::string& userId);
    bool HasLiveVoice() const;
    void CreateLocalVoice();
    void AttachLocalVoice();

    std::unique_ptr<MirtRoomManager> _RoomManager;
    // Counts joins and leaves of relay rooms, so that an avatar creation begun in one stay is dropped
    // in the next.
    uint64_t m_Membership = 0;
    // The home-room views subscribed to when waking, unsubscribed from while still installed.
    PositionControllerView* m_SubscribedPosition = nullptr;
    CairnView* m_SubscribedGuide = nullptr;
    FamilyPhotosView* m_SubscribedPhotoWall = nullptr;
    EnvironmentView* m_SubscribedBackdrop = nullptr;
    SeamInstall<MultiplayerControllerView> m_Install{*this};
};

}  // namespace tessel
