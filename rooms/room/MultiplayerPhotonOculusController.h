#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ApplicationLoader.h"
#include "app/SceneSingleton.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/headsetplatform/PlatformRecords.h"
#include "platform/relay/RelayTypes.h"

namespace platform {
class Entity;
}

namespace tessel {

class FadingUiPanel;
class MirtRoomManager;

// The home scene's room controller: keeps the user in a shared room of up to four people, even
// alone. A shared room is the user's private platform room paired with the relay room named by that
// room's id in decimal. Identity and room state are per-device statics, so they survive the reload
// of the home scene after an experience scene.
class MultiplayerPhotonOculusController : public SceneSingleton<MultiplayerPhotonOculusController> {
public:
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
    platform::Ref<FadingUiPanel> m_RoomFullPanel;
    std::string m_CrossPlatformAvatarId;

    // The players' avatars by relay actor number; emptied on every join.
    std::map<int, platform::Ref<platform::Entity>> m_PlayerAvatars;
    platform::Ref<platform::Entity> _LocalAvatar;

    MultiplayerPhotonOculusController();
    ~MultiplayerPhotonOculusController() override;

    // The platform room of an invitation accepted at launch, cleared by the call so that a later
    // reload of the home scene does not rejoin it. Nothing when there is none.
    static std::optional<uint64_t> TakeInviteRoomIdAtLaunch();

    void JoinExistingRoom(uint64_t roomId);
    void CreateNewRoom();
    // True outside a relay room, in one without an owner, or when the owner's name is ours (any case).
    bool IsRoomOwner() const;
    // Keeps the room's properties, stops every timer and leaves the relay service for an
    // experience scene; the home scene's next controller joins the same shared room again.
    void DisconnectForThirdPartyExperience();
    void LaunchInviteFlow();
    MirtRoomManager* RoomManager() const { return _RoomManager.get(); }

    // The master's bookkeeping of "UserList" (relay names joined by "|").
    void UpdateUserList(const std::string& playerName, bool remove);
    // The new "UserList" for an arrival (or a departure); none when the property is missing or not text.
    static std::optional<std::string> ChangedUserList(const platform::relay::Value& current,
                                                      const std::string& playerName, bool remove);
    void CreateOrJoinPhotonRoom();
    void StartReconnectCheck();
    void Reconnect();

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

    std::unique_ptr<MirtRoomManager> _RoomManager;
};

}  // namespace tessel
