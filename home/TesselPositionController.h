#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SerializedSceneSingleton.h"
#include "app/position/UserPosition.h"
#include "app/seams/AppSeams.h"
#include "content/catalogue/ApiVideo.h"
#include "content/catalogue/ThirdPartyExperienceType.h"
#include "content/portal/FamilyPhotoData.h"
#include "home/PositionData.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"

namespace platform {
class Texture;
}

namespace platform::ui {
class EllipseShape;
class Image;
class Text;
}  // namespace platform::ui

namespace tessel {
class Bezier;
}

namespace tessel::Position {

// Where the user stands in the home room. Owns the named positions and their seats, moves the player
// rig to a seat (choosing one nobody else in a shared room sits on), switches each position's
// collider and reflection probe, shows the teleport markers and announces every move through
// m_OnPositionChanged, after writing the two statics that the rest of the app reads.
class TesselPositionController : public SerializedSceneSingleton<TesselPositionController>,
                                 public PositionControllerView {
public:
    static constexpr float FloorHeight = 0.35f;
    static constexpr int32_t kSeatCount = 4;
    // The player properties through which a shared room tells where each player sits.
    static constexpr const char* kLocationProperty = "EnvironmentLocation";
    static constexpr const char* kSeatProperty = "EnvironmentPositionIndex";

    static inline platform::PerDevice<UserPosition> CurrentUserPosition{UserPosition::Entertainment};
    static inline platform::PerDevice<int32_t> CurrentUserPositionIndex{0};
    // Set when the room launches another application; nothing reads it yet.
    static inline platform::PerDevice<bool> LoadingOtherApp{false};

    // Scene-set fields.
    platform::Ref<platform::Entity> playerObject;
    std::vector<platform::Ref<platform::Entity>> worldObjects;
    std::vector<MajorPositionData> majorPositions;
    std::vector<MinorPositionData> minorPositions;
    platform::Ref<platform::Entity> majorTeleportationContainer;
    platform::Ref<platform::Entity> minorTeleportationContainer;
    // The teleport arc, shown while a target is pointed at.
    platform::Ref<Bezier> m_Bezier;
    // The templates of the VR video player and the photo sphere, by name.
    std::string m_VrVideoPlayerPrefab;
    std::string m_PhotoSpherePrefab;
    // The player and the sphere while they exist.
    platform::Ref<platform::Entity> m_VrVideoPlayerObj;
    platform::Ref<platform::Entity> m_PhotoSphereObj;

    const std::map<UserPosition, IPositionData*>& PositionDict() const { return m_PositionDict; }
    void SetPositionDict(std::map<UserPosition, IPositionData*> dict) { m_PositionDict = std::move(dict); }

    void SetUserPosition(UserPosition position);
    void SetUserPosition(UserPosition position, int32_t seat);
    // The seat the user would get at a position: the lowest one no other player of the shared room
    // sits on; 0 outside a room or when all are taken.
    int32_t GetPositionIndex(UserPosition position) const;
    static bool IsAnyPlayerAtPosition(UserPosition position);
    void SetUserPositionForTutorial(const std::string& positionName);
    void SetObjectPosition(platform::Entity* object, UserPosition position, int32_t seat);
    void ActivateArea(UserPosition position);
    bool TryGetMajorPosition(UserPosition position, MajorPositionData*& data) const;
    bool TryGetMinorPosition(UserPosition position, MinorPositionData*& data) const;
    void ShowTeleportationMarkerForPosition(UserPosition position);
    void ShowBezierForTarget(platform::Entity* target);
    void HideTeleportationMarkers();
    void ResetPosition() override;
    bool Exists() const override { return true; }
    UserPosition CurrentPosition() const override { return *CurrentUserPosition; }
    int32_t CurrentPositionIndex() const override { return *CurrentUserPositionIndex; }
    void SetThirdPartySpawnPoints(const SeatPoints& seats, ThirdPartyExperienceType type) override;

    // The doors into and out of the VR video player and the photo sphere, far outside the room. Each
    // fades out and finishes when the view is black. A video or photo crossing a view is its JSON
    // text; an empty video text enters the player without a video.
    void StartVrVideo(const std::string& videoJson, bool following) override;
    void StartVrVideo(std::shared_ptr<ApiVideo> video, bool followingOtherUser);
    void Start360Photo(const std::string& photoJson) override;
    void Start360Photo(const FamilyPhotoData& photo);
    // None goes back to where the user stood before entering.
    void StopVideoPlayer(UserPosition positionToMoveTo) override;
    void Exit360Photo(UserPosition positionToMoveTo) override;
    bool HoldsPhotoSphere() const override { return static_cast<bool>(m_PhotoSphereObj); }
    void ConfigureWorldObjects(bool active);
    UserPosition UserPositionBeforeEnteringSphere() const { return _UserPositionBeforeEnteringSphere; }
    void ResetThirdPartySpawnPoints(ThirdPartyExperienceType type) override;
    void SetLoadingOtherApp(bool loading) override { LoadingOtherApp = loading; }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool isPaused) override;

private:
    IPositionData* Find(UserPosition position) const;
    static UserPosition ExperiencePositionOf(ThirdPartyExperienceType type, bool& known);
    bool ShouldOfferExperiences() const;
    void ManagePorchTv(UserPosition position);
    void TurnIndicatorsToCamera();
    void KeepRigAtFloorHeight();
    void FindMarkerParts();
    void RelaunchIfLeftInLocalFiles();
    void CloseInterfaceForImmersion();
    bool StopTvForImmersion();
    void EnterVrPlayer(const std::shared_ptr<ApiVideo>& video, bool followingOtherUser);
    void EnterPhotoSphere(const FamilyPhotoData& photo);
    void LoadPhotoIntoSphere(const FamilyPhotoData& photo);
    void EnterPseudoPosition(UserPosition position);
    void RemoveImmersiveObjects();
    void Leave(UserPosition positionToMoveTo, bool fromPhoto);
    void LeaveImmersion(UserPosition target, bool fromPhoto);
    void ReplayTvVideo();

    std::map<UserPosition, IPositionData*> m_PositionDict;
    SeatList _originalThirdPartyTableSpawnPoints;
    SeatList _originalThirdPartyRoomSpawnPoints;
    platform::Ref<platform::ui::EllipseShape> _majorTeleportationCircle;
    platform::Ref<platform::ui::Image> _majorTeleportationIcon;
    platform::Ref<platform::ui::Text> _majorTeleportationName;
    UserPosition _UserPositionBeforeEnteringSphere = UserPosition::None;
    // The main-TV video from before entering, played again on the way out.
    std::optional<std::string> m_CurrentTvVideo;
    // The photo the sphere shows: the only texture its exit frees.
    std::shared_ptr<platform::Texture> m_PhotoTexture;
    bool _FirstPause = true;
    SeamInstall<PositionControllerView> m_Install{*this};
};

}  // namespace tessel::Position
