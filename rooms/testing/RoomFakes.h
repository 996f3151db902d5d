#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "app/fades/Fader.h"
#include "app/fades/FadingUiPanel.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Event.h"
#include "rooms/testing/CallRecorder.h"
#include "rooms/testing/ContentIndicatorStandIn.h"
#include "rooms/testing/MediaFakes.h"

namespace tessel::testing {

// Stand-ins for the home-room controllers a shared room drives, for rooms tests. Each records the
// calls it gets as short texts ("SetUserPosition Family"); events are raised by invoking the view's
// event members directly.

// The position controller: moves to the lowest seat 0-3 that no other player of the device's relay
// room holds at the same position (by their "EnvironmentLocation" and "EnvironmentPositionIndex"
// properties); seat 0 outside a room or when all four are taken. Objects go to fixed seat poses.
class FakePositionController : public PositionControllerView, public CallRecorder {
public:
    static constexpr int32_t kSeats = 4;

    UserPosition CurrentUserPosition() const { return m_Position; }
    int32_t CurrentUserPositionIndex() const { return m_Seat; }
    bool Exists() const override { return true; }
    void SetUserPosition(UserPosition position) override;
    void ResetPosition() override;
    void SetObjectPosition(platform::Entity* object, UserPosition position, int32_t seatIndex) override;
    void StartVrVideo(const std::string& videoJson, bool following) override;
    void StopVideoPlayer(UserPosition position) override;
    void Start360Photo(const std::string& photoJson) override;
    void Exit360Photo(UserPosition position) override;
    void SetThirdPartySpawnPoints(const SeatPoints& seats, ThirdPartyExperienceType type) override;
    void ResetThirdPartySpawnPoints(ThirdPartyExperienceType type) override;
    // An experience's seats that a place has now; none while it keeps its usual ones.
    std::optional<SeatPoints> ExperienceSeats(UserPosition position) const;

    // Where seat `seat` of a position is: one metre per position along x, half a metre per seat along z.
    static glm::vec3 SeatPosition(UserPosition position, int32_t seat);
    static int32_t FreeSeat(UserPosition position);

    // The VR player that a VR video starts and stops (none: nothing plays).
    FakeVrPlayer* vrPlayer = nullptr;

private:
    void MoveTo(UserPosition position, int32_t seat);
    void LeaveImmersion(UserPosition position);

    UserPosition m_Position = UserPosition::None;
    UserPosition m_BeforeImmersion = UserPosition::None;
    int32_t m_Seat = 0;
    std::map<UserPosition, SeatPoints> m_ExperienceSeats;
};

// The two-button dialog: keeps the last notification until the test accepts or cancels it.
class FakeNotificationPanel : public NotificationPanelView, public CallRecorder {
public:
    void ShowNotification(NotificationData data) override;
    bool IsVisible() const override { return m_Visible; }
    // The shown notification (the last one), or none.
    const std::optional<NotificationData>& Shown() const { return m_Shown; }
    bool CancelButtonShown() const { return m_Shown && m_Shown->ShowsCancelButton(); }
    // Hide the panel, then run the matching callback; false when nothing is shown.
    bool Accept();
    bool Cancel();

private:
    bool Close(bool accepted);

    std::optional<NotificationData> m_Shown;
    bool m_Visible = false;
};

class FakeQuickMenu : public QuickMenuView, public CallRecorder {
public:
    bool IsOpen() const { return m_Open; }
    // Opens the dock as the user would, raising m_OnDockOpened.
    void Open();
    void ManageQuickMenu() override;
    void ForceClose() override;

private:
    bool m_Open = false;
};

class FakeBackdrop : public EnvironmentView, public CallRecorder {
public:
    int32_t activeEnvironment() const override { return m_Active; }
    // Loads the backdrop at once (unless it is active already) and raises m_OnChangedEnvironment.
    void SelectEnvironment(int32_t environment) override;

private:
    int32_t m_Active = 0;
    bool m_Loaded = false;
};

class FakeGuide : public CairnView, public CallRecorder {
public:
    bool IsOn() const { return m_On; }
    void SetNaviState(bool on, bool raiseEvent) override;

private:
    bool m_On = false;
};

class FakePhotoWall : public FamilyPhotosView, public CallRecorder {
public:
    std::string CurrentPhotoAssignmentDict() const override { return assignments; }
    void SetCurrentPhotoAssignmentDict(const std::string& json) override { assignments = json; }
    std::string CurrentPhotoRotationsDict() const override { return rotations; }
    void SetCurrentPhotoRotationsDict(const std::string& json) override { rotations = json; }
    int32_t m_CurrentPhotoIndex() const override { return photoIndex; }
    int32_t m_CurrentPageNumber() const override { return pageNumber; }
    std::string PhotoAssignmentDictionary() const override { return myAssignments; }
    std::string PhotoRotationsDictionary() const override { return myRotations; }
    std::string MyVideos() const override { return myVideos; }

    void LoadWallPhotos() override { Record("LoadWallPhotos"); }
    void LoadWallPhotosFromAssignments() override { Record("LoadWallPhotosFromAssignments"); }
    void SetCurrentPhotoWithIndex(int32_t index, bool raiseEvent) override;
    void SetupForMyPhotos() override;
    void SetupForMyVideos() override { Record("SetupForMyVideos"); }

    std::string assignments;
    std::string rotations;
    int32_t photoIndex = -1;
    int32_t pageNumber = 0;
    std::string myAssignments;
    std::string myRotations;
    std::string myVideos;
};

// The family portal's client: records the video lists it is given.
class FakePortal : public FamilyPortalApiView, public CallRecorder {
public:
    void SetupVideosDataFromVideosApiResponse(const std::string& videosJson) override {
        Record("SetupVideosDataFromVideosApiResponse " + videosJson);
    }
};

class FakeCarousel : public ContentBrowserView, public CallRecorder {
public:
    bool IsShown() const { return m_Shown; }
    void GenerateContentButtons(const std::vector<std::shared_ptr<IPlatformContent>>& entries,
                                ContentType type, const std::string& titleKey,
                                const std::string& alternateTitle) override;
    void Show() override;
    void Hide() override;
    void ShowAtCustomLocation(const glm::vec3& position, const glm::quat& rotation) override;

    // The pose of the last ShowAtCustomLocation.
    glm::vec3 shownAt{0.0f};
    glm::quat shownRotation{1.0f, 0.0f, 0.0f, 0.0f};

private:
    bool m_Shown = false;
};

// Installs one of each fake above on the current device; Seam<...>::Get() then reaches them.
struct HomeFakes {
    std::shared_ptr<FakePositionController> position = std::make_shared<FakePositionController>();
    std::shared_ptr<FakeNotificationPanel> notifications = std::make_shared<FakeNotificationPanel>();
    std::shared_ptr<FakeQuickMenu> quickMenu = std::make_shared<FakeQuickMenu>();
    std::shared_ptr<FakeBackdrop> backdrop = std::make_shared<FakeBackdrop>();
    std::shared_ptr<FakeGuide> guide = std::make_shared<FakeGuide>();
    std::shared_ptr<FakePhotoWall> photoWall = std::make_shared<FakePhotoWall>();
    std::shared_ptr<FakePortal> portal = std::make_shared<FakePortal>();
    std::shared_ptr<FakeCarousel> carousel = std::make_shared<FakeCarousel>();
    std::shared_ptr<FakeTv> tv = std::make_shared<FakeTv>();
    std::shared_ptr<FakeVrPlayer> vrPlayer = std::make_shared<FakeVrPlayer>();
    std::shared_ptr<StandInIndicators> indicators = std::make_shared<StandInIndicators>();

    void Install() const;
};

// A fader of the home scene that fades at once and records "out" and "in".
class RecordingFader : public Fader {
public:
    std::vector<std::string> fades;
    void FadeIn(Callback callback, bool forceBlack) override;
    void FadeOut(Callback callback, bool showLoading, bool forceBlack) override;
};

// The room controller's room-full panel: counts its showings.
class RecordingRoomFullPanel : public FadingUiPanel {
public:
    int shown = 0;
    void ShowPanel() override { ++shown; }
    void HidePanel() override {}

protected:
    void Start() override {}
};

}  // namespace tessel::testing
