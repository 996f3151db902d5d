#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/SceneSingleton.h"
#include "app/position/UserPosition.h"
#include "app/seams/AppSeams.h"
#include "content/portal/FamilyPhotoData.h"
#include "content/portal/FamilyPortalPhoto.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace ui {
class RawImage;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

class ConfirmEmailPanel;
class ContentBrowserController;
class UiEffect;
class WallPhotoFrame;

// The family photo wall of the home room. It loads the user's portal photos and videos, fills empty
// frames with photos nobody placed yet, lets the user choose another photo for a frame and turn it in
// quarter turns, keeps those choices in the settings store and hands them to the shared room, which
// gives the room's choices back. A click on a frame opens a large view of its photo. It also shows the
// portal's sign-up and e-mail confirmation panels. The shared room reaches it through the photo-wall
// views it installs when it wakes.
class FamilyPhotosController : public SceneSingleton<FamilyPhotosController>, public PhotoWallView {
    // The shared room's view of the wall; declared first, as the events below are its own.
    std::shared_ptr<FamilyPhotosView> m_RoomView;
    SeamInstall<FamilyPhotosView> m_RoomInstall{*this};
    // The portal client as the shared room reaches it.
    std::shared_ptr<FamilyPortalApiView> m_PortalView;
    SeamInstall<FamilyPortalApiView> m_PortalInstall{*this};
    SeamInstall<PhotoWallView> m_WallInstall{*this};

public:
    using UserPosition = Position::UserPosition;
    // Frame id to the portal photo placed there, and to its rotation in degrees.
    using AssignmentTable = std::map<std::string, FamilyPortalPhoto>;
    using RotationTable = std::map<std::string, float>;

    static inline const std::string PHOTO_ASSIGNMENTS_KEY = "PhotoAssignments";
    static inline const std::string PHOTO_ROTATIONS_KEY = "PhotoRotations";
    static inline const std::string TEST_DATA_PATH_ONE = "/storage/emulated/0/MIRT/galleries1.json";
    static inline const std::string TEST_DATA_PATH_TWO = "/storage/emulated/0/MIRT/galleries2.json";
    static inline const std::string TEST_ASSIGNMENTS_PATH_ONE = "/storage/emulated/0/MIRT/assignments1.json";
    static inline const std::string TEST_ASSIGNMENTS_PATH_TWO = "/storage/emulated/0/MIRT/assignments2.json";

    // The user's own choices, read from the settings store when the wall wakes.
    static inline platform::PerDevice<std::shared_ptr<AssignmentTable>> PhotoAssignmentDictionary;
    static inline platform::PerDevice<std::shared_ptr<RotationTable>> PhotoRotationsDictionary;
    // The user's portal photos of the last load; none before one.
    static inline platform::PerDevice<std::shared_ptr<std::vector<FamilyPhotoData>>> MyPhotos;
    // The user's last uploaded-videos answer, as received.
    static inline platform::PerDevice<std::string> MyVideos;

    // The frames, in wake order (each adds itself when it wakes and leaves when destroyed).
    std::vector<platform::Ref<WallPhotoFrame>> m_WallPhotos;
    // Assignments JSON and rotations JSON of the user's own tables after a load, a choice or a turn.
    platform::Event<std::string, std::string>& m_OnPhotoAssignmentsChanged;
    // The user's uploaded-videos answer.
    platform::Event<std::string>& m_OnVideoDataLoaded;
    // The index of the opened frame, -1 when the viewer closes.
    platform::Event<int32_t>& m_OnSetPhotoIndex;
    platform::Event<> m_OnShowPhoto;

    FamilyPhotosController();

    // Scene-set: the viewer.
    platform::Ref<UiEffect> m_PhotoFader;
    // Height of the viewer image.
    float m_UiPhotoSize = 600.0f;
    platform::Ref<platform::ui::RawImage> m_PhotoUiImage;
    platform::Ref<platform::Entity> m_PhotoUiImageBorder;
    platform::Ref<platform::ui::Text> m_PhotoLabel;
    platform::Ref<platform::ui::RectTransform> m_PhotoContainer;
    platform::Ref<platform::Entity> m_SelectPhotoButton;
    platform::Ref<platform::Entity> m_RotatePhotoButtons;
    glm::vec2 m_PhotoSelectButtonSpacing{0.0f};
    platform::Ref<platform::Entity> m_NoPhotosMessageForPhotoSelection;
    platform::Ref<platform::Entity> m_OtherPlayerOwnsRoomMessage;
    // Scene-set: the portal's panels.
    platform::Ref<platform::Entity> m_FamilyPortalPanel;
    platform::Ref<platform::Entity> m_SignUpPanel;
    platform::Ref<platform::Entity> m_VerifyMultipleEmailsPanel;
    platform::Ref<ConfirmEmailPanel> m_ConfirmEmailPanel;
    platform::Ref<platform::Entity> m_VerifyEmailListContent;
    // The template of one e-mail row, by its name in the template registry.
    std::string m_EmailRowPrefab;
    platform::Ref<ContentBrowserController> m_ContentBrowserController;

    // State.
    std::vector<FamilyPhotoData> _CurrentPhotoData;
    // The tables the wall draws from: the user's own or the room's.
    std::shared_ptr<AssignmentTable> _CurrentPhotoAssignmentDict;
    std::shared_ptr<RotationTable> _CurrentPhotoRotationsDict;
    int32_t m_CurrentPageNumberValue = 0;
    platform::Ref<WallPhotoFrame> m_CurrentWallPhoto;
    std::string _UserId;
    std::string _UserName;
    bool _SignupPanelShown = false;
    bool _SignupNeeded = false;
    platform::Ref<platform::Entity> _CurrentDynamicPhoto;
    bool isInTutorial = false;
    bool m_IsPhotoActive = false;

    void ReloadContent();
    // The handlers of a portal load, and the portal-panel rule on every move of the user.
    void OnPhotosLoaded(const std::vector<FamilyPhotoData>& photos);
    void OnVerificationNeeded(const std::vector<std::string>& addresses);
    void OnRegistrationNeeded();
    void OnVideosLoaded(const std::string& videosJson);
    void OnPositionChanged(UserPosition position, int32_t seatIndex);
    // -1 closes the viewer; another index opens the frame at that position of the frame list.
    void SetCurrentPhotoWithIndex(int32_t index, bool triggerCallback);
    void SetCurrentPhotoFromClick(WallPhotoFrame& frame);
    void HidePhoto(bool triggerCallback) override;
    bool IsPhotoActive() const override { return m_IsPhotoActive; }
    void SetupWallPhotoRotation(WallPhotoFrame& frame);
    void SetPhotosFromUrlArray(const std::optional<std::vector<std::string>>& urls);
    void SetPhotosFromFamilyPhotoDataList(const std::optional<std::vector<FamilyPhotoData>>& photos);
    void SetupForMyPhotos();
    void SetupForMyVideos();
    void LoadWallPhotos();
    void LoadWallPhotosFromAssignments();
    void SetPhotoAssignments(std::shared_ptr<AssignmentTable> assignments);
    void SetPhotoRotations(std::shared_ptr<RotationTable> rotations);
    void SetNewPhotoForCurrentlySelected(const FamilyPortalPhoto& photo);
    void SetNewPhotoForCurrentlySelected(const std::string& photoJson);
    void RotateLeft();
    void RotateRight();
    void SetRotation(float rotation);
    void ShowPhotoSelectionForCurrentFrame();
    void ConfirmEmail(const std::string& email);
    int32_t GetNumberOfFlatPhotos() const;
    bool FindAndAssignUnassignedPhotoForFrame(const std::string& frameId);
    void SetTutorialState(bool inTutorial) { isInTutorial = inTutorial; }
    // Developer buttons over the test files.
    void LoadTestAssignmentsOne();
    void LoadTestAssignmentsTwo();
    void LoadTestPhotoDataOne();
    void LoadTestPhotoDataTwo();

    // The current tables (the user's own or the room's) as JSON objects; setting one replaces the
    // table without drawing (text that is not such a table is logged and changes nothing).
    std::string CurrentPhotoAssignmentDict() const;
    void SetCurrentPhotoAssignmentDict(const std::string& json);
    std::string CurrentPhotoRotationsDict() const;
    void SetCurrentPhotoRotationsDict(const std::string& json);
    int32_t m_CurrentPhotoIndex() const { return m_CurrentPhotoIndexValue; }
    int32_t m_CurrentPageNumber() const { return m_CurrentPageNumberValue; }
    const UiEffect* PhotoFader() const override { return m_PhotoFader.Get(); }

    // The tables' JSON forms and readers (none for text that is not such an object; empty text reads
    // as an empty table).
    static std::string AssignmentsJson(const AssignmentTable& table);
    static std::string RotationsJson(const RotationTable& table);
    static std::optional<AssignmentTable> ReadAssignments(const std::string& json);
    static std::optional<RotationTable> ReadRotations(const std::string& json);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLoggedInUser(uint64_t userId, const std::string& userName);
    void HidePortalPanelAwayFromTheWall();
    void ShowConfirmPanelFor(const std::string& email);
    void BuildEmailRows(const std::vector<std::string>& addresses);
    void RefreshAssignments();
    void FillEmptyFrames();
    void RaiseAssignmentsChanged();
    void SaveOwnTables();
    void TurnCurrentFrame(float degrees);
    void SetCurrentPhoto(WallPhotoFrame& frame, bool triggerCallback);
    void ShowDynamicCopy(WallPhotoFrame& frame);
    void PlaceSelectButtonOn(platform::Entity& copy, WallPhotoFrame& frame);
    void DrawFrame(WallPhotoFrame& frame, const FamilyPortalPhoto& photo, float rotation);
    // The current tables' entry for a frame: none, and 0 degrees, when it has none.
    const FamilyPortalPhoto* CurrentAssignment(const std::string& frameId) const;
    float CurrentRotation(const std::string& frameId) const;
    void LoadTestAssignments(const std::string& path);
    void LoadTestPhotoData(const std::string& path);
    void SetShown(const platform::Ref<platform::Entity>& object, bool shown);
    bool IsRoomOwner() const;

    int32_t m_CurrentPhotoIndexValue = -1;
    PositionControllerView* m_SubscribedPosition = nullptr;
};

}  // namespace tessel
