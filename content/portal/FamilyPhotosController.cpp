/*
 * Runs the family photo wall: its frames, the viewer for one photo, and the portal's e-mail and
 * sign-up panels. Two pairs of tables, keyed by frame id, drive it: the user's own stored pair and
 * the current pair that is drawn, which a shared room can replace. After login the portal's photos
 * refresh and fill the own assignments, which then go out as JSON in the change event. Replacing a
 * current table draws nothing; a LoadWallPhotos call must follow. Choosing or turning a photo
 * changes the own tables, saves them and makes the changed table current again.
 */
#include "content/portal/FamilyPhotosController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/BuildManager.h"
#include "app/fades/UiEffect.h"
#include "content/browser/ContentBrowserController.h"
#include "content/portal/ConfirmEmailPanel.h"
#include "content/portal/FamilyPortalApiController.h"
#include "content/portal/VerifyEmailRow.h"
#include "content/portal/WallPhotoFrame.h"
#include "platform/core/Entity.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/relay/RelayTypes.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileRoots.h"
#include "platform/storage/SettingsStore.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/UrlEncoding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {

using platform::Log;
using Portal = FamilyPortalApiController;
namespace hp = platform::headsetplatform;

namespace {

// What the shared room sees of the wall: the controller's tables as JSON texts and its operations.
class WallRoomView : public FamilyPhotosView {
public:
    // Filled in by Awake. The view is shared and can be held by others longer than the wall, so
    // the methods that need the wall check this first.
    platform::Ref<FamilyPhotosController> m_Wall;

    std::string CurrentPhotoAssignmentDict() const override {
        // Without a wall the answer is an empty text, which ReadAssignments takes as an empty
        // table.
        return m_Wall ? m_Wall->CurrentPhotoAssignmentDict() : "";
    }
    void SetCurrentPhotoAssignmentDict(const std::string& json) override {
        if (m_Wall) {
            m_Wall->SetCurrentPhotoAssignmentDict(json);
        }
    }
    std::string CurrentPhotoRotationsDict() const override {
        return m_Wall ? m_Wall->CurrentPhotoRotationsDict() : "";
    }
    void SetCurrentPhotoRotationsDict(const std::string& json) override {
        if (m_Wall) {
            m_Wall->SetCurrentPhotoRotationsDict(json);
        }
    }
    // -1 is the index for "no photo open", the same value the controller uses.
    int32_t m_CurrentPhotoIndex() const override { return m_Wall ? m_Wall->m_CurrentPhotoIndex() : -1; }
    int32_t m_CurrentPageNumber() const override { return m_Wall ? m_Wall->m_CurrentPageNumber() : 0; }
    std::string PhotoAssignmentDictionary() const override {
        // The own tables are static, so they can be read without a wall. An empty text means that
        // no table is loaded yet, while a loaded table without entries gives "{}".
        const auto& table = *FamilyPhotosController::PhotoAssignmentDictionary;
        return table ? FamilyPhotosController::AssignmentsJson(*table) : "";
    }
    std::string PhotoRotationsDictionary() const override {
        const auto& table = *FamilyPhotosController::PhotoRotationsDictionary;
        return table ? FamilyPhotosController::RotationsJson(*table) : "";
    }
    std::string MyVideos() const override { return *FamilyPhotosController::MyVideos; }
    void LoadWallPhotos() override {
        if (m_Wall) {
            m_Wall->LoadWallPhotos();
        }
    }
    void ReloadContent() override {
        if (m_Wall) {
            m_Wall->ReloadContent();
        }
    }
    void LoadWallPhotosFromAssignments() override {
        if (m_Wall) {
            m_Wall->LoadWallPhotosFromAssignments();
        }
    }
    void SetCurrentPhotoWithIndex(int32_t index, bool raiseEvent) override {
        if (m_Wall) {
            m_Wall->SetCurrentPhotoWithIndex(index, raiseEvent);
        }
    }
    void SetupForMyPhotos() override {
        if (m_Wall) {
            m_Wall->SetupForMyPhotos();
        }
    }
    void SetupForMyVideos() override {
        if (m_Wall) {
            m_Wall->SetupForMyVideos();
        }
    }
    void SetNewPhotoForCurrentlySelected(const std::string& photoJson) override {
        if (m_Wall) {
            m_Wall->SetNewPhotoForCurrentlySelected(photoJson);
        }
    }
};

// The two positions from which the wall's portal panel may be seen.
bool IsAtTheWall(Position::UserPosition position) {
    return position == Position::UserPosition::Family || position == Position::UserPosition::Hallway2;
}

template <class Table>
std::shared_ptr<Table> ReadStoredTable(const std::string& key,
                                       std::optional<Table> (*read)(const std::string& json)) {
    // A missing key gives an empty text, which the readers accept as an empty table, so a first
    // start logs no error. Text that cannot be read is logged and replaced by an empty table in
    // memory, so the result is never null.
    std::string stored = platform::SettingsStore::Current().GetString(key, "");
    std::optional<Table> table = read(stored);
    if (!table) {
        Log::Error("The stored \"" + key + "\" is not a table of frames; the wall starts without it");
        return std::make_shared<Table>();
    }
    return std::make_shared<Table>(std::move(*table));
}

// Gives nothing when the device path maps to no known folder, so callers treat that like a file
// that is not there.
std::optional<std::string> ReadDeviceFile(const std::string& devicePath) {
    std::optional<std::filesystem::path> path = platform::FileRoots::Current().MapDevicePath(devicePath);
    return path ? platform::ReadFile(*path) : std::nullopt;
}

}  // namespace

// The three events are taken from m_RoomView, so it has to be declared before them in the class:
// members are initialized in declaration order, not in the order written here.
FamilyPhotosController::FamilyPhotosController()
    : m_RoomView(std::make_shared<WallRoomView>()),
      m_PortalView(std::make_shared<FamilyPortalApiController::RoomView>()),
      m_OnPhotoAssignmentsChanged(m_RoomView->m_OnPhotoAssignmentsChanged),
      m_OnVideoDataLoaded(m_RoomView->m_OnVideoDataLoaded),
      m_OnSetPhotoIndex(m_RoomView->m_OnSetPhotoIndex) {}

// --- the tables' JSON forms ---

std::string FamilyPhotosController::AssignmentsJson(const AssignmentTable& table) {
    // Starts as an explicit object, so a table without entries is written as "{}" and can be read
    // back as a table.
    platform::json::OrderedJson json = platform::json::OrderedJson::object();
    for (const auto& [frameId, photo] : table) {
        json[frameId] = photo.ToJson();
    }
    return platform::json::Dump(json);
}

std::string FamilyPhotosController::RotationsJson(const RotationTable& table) {
    platform::json::OrderedJson json = platform::json::OrderedJson::object();
    for (const auto& [frameId, degrees] : table) {
        json[frameId] = degrees;
    }
    return platform::json::Dump(json);
}

std::optional<FamilyPhotosController::AssignmentTable> FamilyPhotosController::ReadAssignments(
    const std::string& json) {
    // An empty text is a valid table without entries; text that is not a JSON object is an error
    // and gives nullopt.
    if (json.empty()) {
        return AssignmentTable{};
    }
    std::optional<platform::json::Json> parsed = platform::relay::ParsePeerText(json);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    // Built aside and returned whole: one entry that is not an object rejects everything, so a
    // caller never gets half a table.
    AssignmentTable table;
    for (const auto& [frameId, photo] : parsed->items()) {
        if (!photo.is_object()) {
            return std::nullopt;
        }
        table[frameId] = FamilyPortalPhoto::FromJson(photo);
    }
    return table;
}

std::optional<FamilyPhotosController::RotationTable> FamilyPhotosController::ReadRotations(
    const std::string& json) {
    if (json.empty()) {
        return RotationTable{};
    }
    std::optional<platform::json::Json> parsed = platform::relay::ParsePeerText(json);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    // The same all-or-nothing rule as for assignments: {"a": 90, "b": "x"} gives nullopt, not a
    // table with "a" alone.
    RotationTable table;
    for (const auto& [frameId, degrees] : parsed->items()) {
        if (!degrees.is_number()) {
            return std::nullopt;
        }
        table[frameId] = degrees.get<float>();
    }
    return table;
}

std::string FamilyPhotosController::CurrentPhotoAssignmentDict() const {
    return _CurrentPhotoAssignmentDict ? AssignmentsJson(*_CurrentPhotoAssignmentDict) : "";
}

std::string FamilyPhotosController::CurrentPhotoRotationsDict() const {
    return _CurrentPhotoRotationsDict ? RotationsJson(*_CurrentPhotoRotationsDict) : "";
}

// Text that cannot be read leaves the current table as it was. Nothing is drawn here; the caller
// follows with a load.
void FamilyPhotosController::SetCurrentPhotoAssignmentDict(const std::string& json) {
    std::optional<AssignmentTable> table = ReadAssignments(json);
    if (!table) {
        Log::Error("The photo wall was given assignments that are not a table of frames");
        return;
    }
    // Swaps in a new table instead of writing into the current one, which may be the user's own
    // table under a second pointer. Writing into it would mix the room's photos into the user's
    // stored wall.
    SetPhotoAssignments(std::make_shared<AssignmentTable>(std::move(*table)));
}

void FamilyPhotosController::SetCurrentPhotoRotationsDict(const std::string& json) {
    std::optional<RotationTable> table = ReadRotations(json);
    if (!table) {
        Log::Error("The photo wall was given rotations that are not a table of frames");
        return;
    }
    SetPhotoRotations(std::make_shared<RotationTable>(std::move(*table)));
}

// --- life ---

void FamilyPhotosController::Awake() {
    // The view gets its wall before it is installed, so nobody can reach it through the seam while
    // it would still give blank answers.
    static_cast<WallRoomView&>(*m_RoomView).m_Wall = platform::Ref<FamilyPhotosController>(this);
    Seam<FamilyPhotosView>::Set(m_RoomInstall, m_RoomView);
    Seam<FamilyPortalApiView>::Set(m_PortalInstall, m_PortalView);
    Seam<PhotoWallView>::Set(m_WallInstall, *this);
    PhotoAssignmentDictionary = ReadStoredTable<AssignmentTable>(PHOTO_ASSIGNMENTS_KEY, &ReadAssignments);
    PhotoRotationsDictionary = ReadStoredTable<RotationTable>(PHOTO_ROTATIONS_KEY, &ReadRotations);
    // The current tables start as the same objects as the own ones, so a change to an own table
    // shows in both until a room setter swaps the current pointer.
    _CurrentPhotoAssignmentDict = *PhotoAssignmentDictionary;
    _CurrentPhotoRotationsDict = *PhotoRotationsDictionary;
}

void FamilyPhotosController::Start() {
    ReloadContent();
    // Remembers which position view was subscribed to, so that OnDestroy can tell whether it is
    // still the installed one.
    m_SubscribedPosition = &Seam<PositionControllerView>::Get();
    m_SubscribedPosition->m_OnPositionChanged.Add(this, &FamilyPhotosController::OnPositionChanged);
}

void FamilyPhotosController::OnDestroy() {
    // The pointers are compared before the stored one is used: a view that has since been replaced
    // may no longer exist, so it is left alone.
    if (m_SubscribedPosition && m_SubscribedPosition == &Seam<PositionControllerView>::Get()) {
        m_SubscribedPosition->m_OnPositionChanged.Remove(this, &FamilyPhotosController::OnPositionChanged);
    }
}

// --- loading ---

void FamilyPhotosController::ReloadContent() {
    m_CurrentPhotoIndexValue = -1;
    // The callbacks hold a Ref instead of `this`, because a click or an answer can arrive after
    // the wall is destroyed; each one checks it first.
    platform::Ref<FamilyPhotosController> self(this);
    for (size_t i = 0; i < m_WallPhotos.size(); ++i) {
        if (WallPhotoFrame* frame = m_WallPhotos[i].Get()) {
            // The index is the frame's place in m_WallPhotos. SetCurrentPhoto sends it to the room
            // and SetCurrentPhotoWithIndex uses it to find the frame again, so both sides need the
            // same frame order.
            frame->m_Index = static_cast<int32_t>(i);
            // Set here for every frame and not just on drawing, so a frame without a photo can
            // also be opened to choose one.
            frame->m_OnClick = [self](WallPhotoFrame& clicked) {
                if (self) {
                    self->SetCurrentPhotoFromClick(clicked);
                }
            };
        }
    }
    // With local files there is no login and no portal request, but the frames above are already
    // clickable.
    if (BuildManager::IsUsingLocalFiles()) {
        return;
    }
    hp::PlatformClient::Current().GetLoggedInUser([self](const hp::Message<hp::PlatformUser>& message) {
        // Checked again because the answer comes later, when the wall may be gone or the app may
        // have switched to local files.
        if (!self || BuildManager::IsUsingLocalFiles()) {
            return;
        }
        if (message.IsError()) {
            Log::Error("Error in GetLoggedInUser: " + message.GetError().message);
            return;
        }
        self->OnLoggedInUser(message.Data().id, message.Data().userName);
    });
}

void FamilyPhotosController::OnLoggedInUser(uint64_t userId, const std::string& userName) {
    // Kept for the later VerifyUser calls, which need the same id and name as this request.
    _UserId = std::to_string(userId);
    _UserName = userName;
    platform::Ref<FamilyPhotosController> self(this);
    // The four callbacks take the photos, the addresses to verify, the need to register, and the
    // videos, in this order.
    Portal::LoadFamilyPortalDataFromApi(
        _UserId, _UserName,
        [self](const std::vector<FamilyPhotoData>& photos) {
            if (self) {
                self->OnPhotosLoaded(photos);
            }
        },
        [self](const std::vector<std::string>& addresses) {
            if (self) {
                self->OnVerificationNeeded(addresses);
            }
        },
        [self] {
            if (self) {
                self->OnRegistrationNeeded();
            }
        },
        [self](const std::string& videos) {
            if (self) {
                self->OnVideosLoaded(videos);
            }
        });
}

void FamilyPhotosController::OnPhotosLoaded(const std::vector<FamilyPhotoData>& photos) {
    MyPhotos = std::make_shared<std::vector<FamilyPhotoData>>(photos);
    // The refresh goes first: it drops photos that left the portal and so frees frames for the
    // filling step. The event goes last, so listeners get the finished tables. These changes stay
    // in memory until SaveOwnTables runs.
    RefreshAssignments();
    FillEmptyFrames();
    RaiseAssignmentsChanged();
}

// A stored photo takes the address of the user's current flat portal photo with its token; one that
// is no longer among them leaves the table.
void FamilyPhotosController::RefreshAssignments() {
    AssignmentTable& table = **PhotoAssignmentDictionary;
    // The ids are copied first, because erasing an entry while looping over the table itself would
    // invalidate the loop's iterator.
    std::vector<std::string> frameIds;
    for (const auto& [frameId, photo] : table) {
        frameIds.push_back(frameId);
    }
    for (const std::string& frameId : frameIds) {
        FamilyPortalPhoto& assigned = table.at(frameId);
        auto match =
            std::find_if(MyPhotos->get()->begin(), MyPhotos->get()->end(), [&](const FamilyPhotoData& photo) {
                // Tokens match without regard to case. An entry without a token matches nothing
                // and is therefore erased below.
                return assigned.PublicToken && photo.UserPhotoType == PhotoType::flat &&
                       platform::text::EqualsIgnoreCase(photo.PublicToken, *assigned.PublicToken);
            });
        if (match == MyPhotos->get()->end()) {
            table.erase(frameId);
            continue;
        }
        if (!platform::text::UrlEncoding::IsAbsoluteUri(match->PhotoUrl)) {
            Log::Error("The portal photo for frame \"" + frameId + "\" has an address that is not a URI (\"" +
                       match->PhotoUrl + "\"); the frame keeps its photo");
            continue;
        }
        // Just the address is replaced; the title and the other stored fields stay as they were
        // saved.
        assigned.PhotoUrl = match->PhotoUrl;
    }
}

void FamilyPhotosController::FillEmptyFrames() {
    if (!*Portal::ApiResponseFlatPhotosOnly) {
        return;
    }
    const AssignmentTable& table = **PhotoAssignmentDictionary;
    // The table grows until each frame has an entry or the photos run out: with 10 frames, 3
    // photos and 1 entry, the loop adds two and stops at 3.
    size_t available = static_cast<size_t>(GetNumberOfFlatPhotos());
    while (table.size() < m_WallPhotos.size() && table.size() < available) {
        std::string frameId;
        // Takes the first frame in wall order that has no entry yet.
        for (const auto& frame : m_WallPhotos) {
            if (frame && !table.contains(frame->m_FrameId)) {
                frameId = frame->m_FrameId;
                break;
            }
        }
        // The table did not grow, so without this break the loop would never end. It happens, for
        // example, when two gallery photos share one token and that token is already on the wall.
        if (!FindAndAssignUnassignedPhotoForFrame(frameId)) {
            break;
        }
    }
}

// Goes through the galleries in order and gives the frame the first photo whose token no entry
// holds. Returns false, with the table unchanged, when there is none.
bool FamilyPhotosController::FindAndAssignUnassignedPhotoForFrame(const std::string& frameId) {
    const auto& galleries = *Portal::ApiResponseFlatPhotosOnly;
    if (!galleries) {
        return false;
    }
    AssignmentTable& table = **PhotoAssignmentDictionary;
    for (const FamilyPortalApiGallery& gallery : *galleries) {
        if (!gallery.Photos) {
            continue;
        }
        for (const FamilyPortalPhoto& photo : *gallery.Photos) {
            bool assigned = std::any_of(table.begin(), table.end(), [&](const auto& entry) {
                return entry.second.PublicToken == photo.PublicToken;
            });
            if (!assigned) {
                table[frameId] = photo;
                return true;
            }
        }
    }
    return false;
}

// The flat photos of all galleries together; a gallery without a photo list counts as zero. It
// limits FillEmptyFrames and decides whether there is anything to choose from.
int32_t FamilyPhotosController::GetNumberOfFlatPhotos() const {
    const auto& galleries = *Portal::ApiResponseFlatPhotosOnly;
    if (!galleries) {
        return 0;
    }
    int32_t count = 0;
    for (const FamilyPortalApiGallery& gallery : *galleries) {
        count += gallery.Photos ? static_cast<int32_t>(gallery.Photos->size()) : 0;
    }
    return count;
}

// Sends the user's own tables, not the current ones, and both together even when just one has
// changed.
void FamilyPhotosController::RaiseAssignmentsChanged() {
    m_OnPhotoAssignmentsChanged.Invoke(AssignmentsJson(**PhotoAssignmentDictionary),
                                       RotationsJson(**PhotoRotationsDictionary));
}

void FamilyPhotosController::OnVerificationNeeded(const std::vector<std::string>& addresses) {
    SetShown(m_FamilyPortalPanel, true);
    SetShown(m_SignUpPanel, false);
    platform::Ref<platform::Entity> confirmPanel(m_ConfirmEmailPanel ? m_ConfirmEmailPanel->entity()
                                                                     : nullptr);
    // A single address goes straight to the confirm panel. Any other number, zero included, shows
    // the list, whose rows lead to the confirm panel later.
    if (addresses.size() == 1) {
        SetShown(confirmPanel, true);
        SetShown(m_VerifyMultipleEmailsPanel, false);
        ShowConfirmPanelFor(addresses.front());
    } else {
        BuildEmailRows(addresses);
        SetShown(confirmPanel, false);
        SetShown(m_VerifyMultipleEmailsPanel, true);
    }
    // The inner panels are set up first and just the outer one is hidden, so everything is ready
    // when OnPositionChanged shows it at the wall.
    HidePortalPanelAwayFromTheWall();
}

void FamilyPhotosController::OnRegistrationNeeded() {
    SetShown(m_FamilyPortalPanel, true);
    SetShown(m_SignUpPanel, true);
    SetShown(m_VerifyMultipleEmailsPanel, false);
    SetShown(platform::Ref<platform::Entity>(m_ConfirmEmailPanel ? m_ConfirmEmailPanel->entity() : nullptr),
             false);
    // Together with _SignupPanelShown this keeps OnPositionChanged from bringing the sign-up panel
    // back at each visit.
    _SignupNeeded = true;
    HidePortalPanelAwayFromTheWall();
}

void FamilyPhotosController::OnVideosLoaded(const std::string& videosJson) {
    // The categories are updated before the event, so listeners already find them up to date.
    Portal::UpdateTvVideoCategories();
    // Kept as text; SetupForMyVideos parses it when the user's own videos are asked for.
    MyVideos = videosJson;
    m_OnVideoDataLoaded.Invoke(videosJson);
}

// Hides the outer panel alone; the choice of the inner panel is kept for the next visit to the
// wall.
void FamilyPhotosController::HidePortalPanelAwayFromTheWall() {
    if (!IsAtTheWall(Seam<PositionControllerView>::Get().CurrentPosition())) {
        SetShown(m_FamilyPortalPanel, false);
    }
}

void FamilyPhotosController::ShowConfirmPanelFor(const std::string& email) {
    if (!m_ConfirmEmailPanel) {
        return;
    }
    platform::Ref<FamilyPhotosController> self(this);
    // The wall is looked up again when the button is pressed. Both panels are hidden before the
    // request is sent, and the address comes from the panel, not from a field here.
    m_ConfirmEmailPanel->SetupForEmail(email, [self](const std::string& confirmed) {
        if (!self) {
            return;
        }
        self->SetShown(platform::Ref<platform::Entity>(
                           self->m_ConfirmEmailPanel ? self->m_ConfirmEmailPanel->entity() : nullptr),
                       false);
        self->SetShown(self->m_FamilyPortalPanel, false);
        Portal::VerifyUser(self->_UserId, self->_UserName, confirmed);
    });
}

// Rows of an earlier list go first, so a second answer does not add to the first one's rows.
void FamilyPhotosController::BuildEmailRows(const std::vector<std::string>& addresses) {
    platform::Entity* content = m_VerifyEmailListContent.Get();
    if (!content) {
        return;
    }
    for (platform::Entity* old : content->Children()) {
        platform::Destroy(old);
    }
    platform::Ref<FamilyPhotosController> self(this);
    for (const std::string& address : addresses) {
        platform::Entity* rowObject = platform::Instantiate(m_EmailRowPrefab, content);
        auto* row = rowObject ? rowObject->GetComponentInChildren<VerifyEmailRow>(true) : nullptr;
        // A template without a row is logged and skipped, and the loop goes on with the next
        // address.
        if (!row) {
            Log::Error("The e-mail row template \"" + m_EmailRowPrefab + "\" has no row");
            continue;
        }
        row->SetupForEmailAddress(address);
        if (row->m_RowButton) {
            // Choosing a row swaps the list for the confirm panel with that address. The address
            // is captured by value, as the list it came from may be gone by then.
            row->m_RowButton->onClick.Add(
                [self, address] {
                    if (!self) {
                        return;
                    }
                    self->SetShown(self->m_VerifyMultipleEmailsPanel, false);
                    self->SetShown(platform::Ref<platform::Entity>(self->m_ConfirmEmailPanel
                                                                       ? self->m_ConfirmEmailPanel->entity()
                                                                       : nullptr),
                                   true);
                    self->ShowConfirmPanelFor(address);
                },
                row);
        }
    }
}

// Sends the same request as the confirm panel's button, but leaves the panels as they are.
void FamilyPhotosController::ConfirmEmail(const std::string& email) {
    Portal::VerifyUser(_UserId, _UserName, email);
}

void FamilyPhotosController::OnPositionChanged(UserPosition position, int32_t seatIndex) {
    (void)seatIndex;
    // A user in follow mode does not get the panel, even at the wall.
    if (!IsAtTheWall(position) || Seam<FollowModeView>::Get().IsFollower()) {
        SetShown(m_FamilyPortalPanel, false);
        return;
    }
    // The tutorial hides the panel as well; either of the two signs is enough.
    if (isInTutorial || Seam<TutorialView>::Get().IsTutorialPlaying()) {
        SetShown(m_FamilyPortalPanel, false);
        return;
    }
    // While sign-up is needed, the panel comes up on one arrival and stays hidden on later ones:
    // the first sets _SignupPanelShown, and leaving the wall hides the panel. Without that need it
    // is shown at every arrival.
    if (!(_SignupNeeded && _SignupPanelShown)) {
        SetShown(m_FamilyPortalPanel, true);
        _SignupPanelShown = true;
    }
}

// --- drawing ---

void FamilyPhotosController::DrawFrame(WallPhotoFrame& frame, const FamilyPortalPhoto& photo,
                                       float rotation) {
    // The frame works with the app's photo record, so the portal's record is converted first. The
    // record is a local, so the pointer passed below is valid just for the call.
    FamilyPhotoData record = Portal::FamilyPhotoDataFromFamilyPortalPhoto(photo);
    platform::Ref<FamilyPhotosController> self(this);
    frame.SetupForPhoto(
        &record,
        [self](WallPhotoFrame& clicked) {
            if (self) {
                self->SetCurrentPhotoFromClick(clicked);
            }
        },
        rotation);
}

// The pointer leads into the current table and is valid until that entry or the table is replaced,
// so use it at once. Null means that the frame has no photo or that there is no table.
const FamilyPortalPhoto* FamilyPhotosController::CurrentAssignment(const std::string& frameId) const {
    if (!_CurrentPhotoAssignmentDict) {
        return nullptr;
    }
    auto assigned = _CurrentPhotoAssignmentDict->find(frameId);
    return assigned != _CurrentPhotoAssignmentDict->end() ? &assigned->second : nullptr;
}

// A frame without a stored turn counts as upright, at 0 degrees.
float FamilyPhotosController::CurrentRotation(const std::string& frameId) const {
    if (!_CurrentPhotoRotationsDict) {
        return 0.0f;
    }
    auto turned = _CurrentPhotoRotationsDict->find(frameId);
    return turned != _CurrentPhotoRotationsDict->end() ? turned->second : 0.0f;
}

void FamilyPhotosController::LoadWallPhotos() {
    // Loops over a copy, so a change to m_WallPhotos while a frame is drawn cannot invalidate the
    // loop.
    std::vector<platform::Ref<WallPhotoFrame>> frames = m_WallPhotos;
    for (const auto& frameRef : frames) {
        WallPhotoFrame* frame = frameRef.Get();
        if (!frame) {
            continue;
        }
        // Caught for each frame on its own, so one photo that fails does not keep the rest of the
        // wall from being drawn.
        try {
            if (const FamilyPortalPhoto* assigned = CurrentAssignment(frame->m_FrameId)) {
                DrawFrame(*frame, *assigned, CurrentRotation(frame->m_FrameId));
            } else {
                // A frame that lost its photo goes back to its original texture; otherwise the old
                // picture would stay on the wall.
                frame->SetOriginalTexture();
            }
        } catch (const std::exception& error) {
            Log::Error("Could not draw the photo frame \"" + frame->m_FrameId + "\": " + error.what());
        }
    }
}

// Unlike LoadWallPhotos, this leaves frames without an assignment as they look now and draws the
// others without their turn.
void FamilyPhotosController::LoadWallPhotosFromAssignments() {
    std::vector<platform::Ref<WallPhotoFrame>> frames = m_WallPhotos;
    for (const auto& frameRef : frames) {
        WallPhotoFrame* frame = frameRef.Get();
        // An empty frame reference is treated like a frame without a photo, so the check below
        // covers both.
        const FamilyPortalPhoto* assigned = frame ? CurrentAssignment(frame->m_FrameId) : nullptr;
        if (!assigned) {
            continue;
        }
        try {
            DrawFrame(*frame, *assigned, 0.0f);
        } catch (const std::exception& error) {
            Log::Error("Could not draw the photo frame \"" + frame->m_FrameId + "\": " + error.what());
        }
    }
}

void FamilyPhotosController::SetupForMyPhotos() {
    // The current table becomes the user's own one again, even when the portal's photos have not
    // arrived yet; drawing waits for them.
    _CurrentPhotoAssignmentDict = *PhotoAssignmentDictionary;
    if (*MyPhotos) {
        _CurrentPhotoData = **MyPhotos;
        LoadWallPhotos();
    }
}

void FamilyPhotosController::SetupForMyVideos() {
    std::string failure;
    // Reads the text that OnVideosLoaded kept; a failure is logged and goes no further.
    if (!Portal::SetupVideosDataFromVideosApiResponse(*MyVideos, &failure)) {
        Log::Warning("The user's own videos were not set up: " + failure);
    }
}

// Swaps the pointer and draws nothing. Null is allowed: CurrentAssignment then finds no photo for
// any frame.
void FamilyPhotosController::SetPhotoAssignments(std::shared_ptr<AssignmentTable> assignments) {
    _CurrentPhotoAssignmentDict = std::move(assignments);
}

void FamilyPhotosController::SetPhotoRotations(std::shared_ptr<RotationTable> rotations) {
    _CurrentPhotoRotationsDict = std::move(rotations);
}

void FamilyPhotosController::SetPhotosFromUrlArray(const std::optional<std::vector<std::string>>& urls) {
    // No list at all changes nothing, while an empty list is passed on and empties
    // _CurrentPhotoData.
    if (!urls) {
        return;
    }
    std::vector<FamilyPhotoData> photos;
    for (const std::string& url : *urls) {
        FamilyPhotoData photo;
        // Just the address is known here; the other fields keep their defaults, so the photo
        // counts as flat and not stereo.
        photo.PhotoUrl = url;
        photos.push_back(std::move(photo));
    }
    SetPhotosFromFamilyPhotoDataList(photos);
}

void FamilyPhotosController::SetPhotosFromFamilyPhotoDataList(
    const std::optional<std::vector<FamilyPhotoData>>& photos) {
    if (!photos) {
        return;
    }
    _CurrentPhotoData = *photos;
    LoadWallPhotos();
}

// --- choosing and turning ---

void FamilyPhotosController::SaveOwnTables() {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    store.SetString(PHOTO_ASSIGNMENTS_KEY, AssignmentsJson(**PhotoAssignmentDictionary));
    store.SetString(PHOTO_ROTATIONS_KEY, RotationsJson(**PhotoRotationsDictionary));
    // Saved once after both texts are set, so the two tables are stored together.
    store.Save();
}

// Works on the frame last opened by SetCurrentPhoto, which HidePhoto does not forget, so a choice
// made after the viewer has closed still finds it. The frame's stored turn is reset to 0, because
// it belonged to the replaced picture.
void FamilyPhotosController::SetNewPhotoForCurrentlySelected(const FamilyPortalPhoto& photo) {
    WallPhotoFrame* frame = m_CurrentWallPhoto.Get();
    if (!frame) {
        Log::Warning("A photo was chosen while no frame is open; nothing changes");
        return;
    }
    (**PhotoAssignmentDictionary)[frame->m_FrameId] = photo;
    (**PhotoRotationsDictionary)[frame->m_FrameId] = 0.0f;
    SaveOwnTables();
    DrawFrame(*frame, photo, 0.0f);
    RaiseAssignmentsChanged();
    // The current table may have come from a room. Pointing it at the own table keeps the new
    // photo on the wall at the next load.
    _CurrentPhotoAssignmentDict = *PhotoAssignmentDictionary;
}

// The form the room view uses. Text that is not a JSON object changes nothing; a readable record
// takes the same way as a choice made on this device.
void FamilyPhotosController::SetNewPhotoForCurrentlySelected(const std::string& photoJson) {
    std::optional<platform::json::Json> json = platform::json::Parse(photoJson);
    if (!json || !json->is_object()) {
        Log::Error("The chosen photo is not a portal photo record; nothing changes");
        return;
    }
    SetNewPhotoForCurrentlySelected(FamilyPortalPhoto::FromJson(*json));
}

void FamilyPhotosController::RotateLeft() {
    TurnCurrentFrame(-90.0f);
}

void FamilyPhotosController::RotateRight() {
    TurnCurrentFrame(90.0f);
}

// From the frame's own stored rotation, or from none.
void FamilyPhotosController::TurnCurrentFrame(float degrees) {
    WallPhotoFrame* frame = m_CurrentWallPhoto.Get();
    if (!frame) {
        return;
    }
    // The turn adds to the stored value: with 90 stored, a right turn asks for 180 and a left turn
    // for 0. A frame without a stored value starts from 0.
    const RotationTable& table = **PhotoRotationsDictionary;
    auto stored = table.find(frame->m_FrameId);
    SetRotation(stored != table.end() ? stored->second + degrees : degrees);
}

void FamilyPhotosController::SetRotation(float rotation) {
    WallPhotoFrame* frame = m_CurrentWallPhoto.Get();
    if (!frame) {
        return;
    }
    // + 0.0f turns a remainder of -0 into 0, so the store never holds "-0.0".
    float degrees = WallPhotoFrame::NormalizedDegrees(rotation) + 0.0f;
    (**PhotoRotationsDictionary)[frame->m_FrameId] = degrees;
    // A turn leaves the assignments alone, so just the rotations are written.
    platform::SettingsStore& store = platform::SettingsStore::Current();
    store.SetString(PHOTO_ROTATIONS_KEY, RotationsJson(**PhotoRotationsDictionary));
    store.Save();
    // The frame is turned first, because SetupWallPhotoRotation lays out the viewer from the
    // frame's own rotation and texture.
    frame->ChangeRotation(degrees);
    SetupWallPhotoRotation(*frame);
    RaiseAssignmentsChanged();
    // Makes the own rotations current again, so the next LoadWallPhotos draws the turn that was
    // just stored.
    _CurrentPhotoRotationsDict = *PhotoRotationsDictionary;
}

// --- the viewer ---

void FamilyPhotosController::SetCurrentPhotoWithIndex(int32_t index, bool triggerCallback) {
    // -1 closes the viewer. The event is not raised, so a close that came from the room is not
    // sent back to it.
    if (index == -1) {
        HidePhoto(false);
        return;
    }
    // With 12 frames, 0 to 11 are accepted, and just where a frame is present. The test for
    // negative values stands before the cast, which would turn them into huge numbers.
    if (index < 0 || static_cast<size_t>(index) >= m_WallPhotos.size() || !m_WallPhotos[index]) {
        Log::Warning("The room asked for photo " + std::to_string(index) + " of a wall of " +
                     std::to_string(m_WallPhotos.size()) + " frames; ignored");
        return;
    }
    SetCurrentPhoto(*m_WallPhotos[index], triggerCallback);
}

// A click raises the index event, so the room can follow; calls by index leave that choice to the
// caller.
void FamilyPhotosController::SetCurrentPhotoFromClick(WallPhotoFrame& frame) {
    SetCurrentPhoto(frame, true);
}

void FamilyPhotosController::SetCurrentPhoto(WallPhotoFrame& frame, bool triggerCallback) {
    m_IsPhotoActive = true;
    SetShown(m_NoPhotosMessageForPhotoSelection, false);
    SetShown(m_OtherPlayerOwnsRoomMessage, false);
    // The copy of the frame shown before is hidden first; otherwise it would stay visible beside
    // the new photo.
    SetShown(_CurrentDynamicPhoto, false);
    platform::Ref<platform::Entity> image(m_PhotoUiImage ? m_PhotoUiImage->entity() : nullptr);
    // With local files the flat image is used even when the frame has no photo record. Otherwise a
    // frame without one shows its 3D copy and the select button.
    if (BuildManager::IsUsingLocalFiles() || frame.m_AssociatedPhoto) {
        SetupWallPhotoRotation(frame);
        SetShown(image, true);
        SetShown(m_PhotoUiImageBorder, true);
        SetShown(m_SelectPhotoButton, false);
    } else {
        ShowDynamicCopy(frame);
    }
    if (m_PhotoFader) {
        m_PhotoFader->ShowPanel();
    }
    if (m_PhotoLabel) {
        m_PhotoLabel->SetText(frame.m_AssociatedPhoto ? frame.m_AssociatedPhoto->Title : "");
    }
    // From here on, turning and choosing a photo act on this frame.
    m_CurrentWallPhoto = platform::Ref<WallPhotoFrame>(&frame);
    m_CurrentPhotoIndexValue = frame.m_Index;
    // Only the room's owner gets the buttons that turn the photo.
    SetShown(m_RotatePhotoButtons, IsRoomOwner());
    if (triggerCallback) {
        m_OnSetPhotoIndex.Invoke(m_CurrentPhotoIndexValue);
    }
    // Raised on every showing, also when triggerCallback is false: that flag governs just the
    // index event.
    m_OnShowPhoto.Invoke();
}

// An empty frame is shown as its 3D copy, turned to face the user, with the select-photo button on it.
void FamilyPhotosController::ShowDynamicCopy(WallPhotoFrame& frame) {
    platform::Entity* image = m_PhotoUiImage ? m_PhotoUiImage->entity() : nullptr;
    platform::Entity* copy = frame.m_PhotoDynamic.Get();
    if (copy) {
        frame.NormalizeDynamicPhotoScale();
        copy->SetParent(image, true);
        copy->SetLocalPosition(glm::vec3(0.0f));
        copy->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        copy->SetActive(true);
        _CurrentDynamicPhoto = platform::Ref<platform::Entity>(copy);
    }
    SetShown(platform::Ref<platform::Entity>(image), false);
    SetShown(m_PhotoUiImageBorder, false);
    if (copy) {
        PlaceSelectButtonOn(*copy, frame);
    } else {
        // Without a copy there is nothing to attach the button to, so it is shown where it is.
        SetShown(m_SelectPhotoButton, true);
    }
}

void FamilyPhotosController::PlaceSelectButtonOn(platform::Entity& copy, WallPhotoFrame& frame) {
    platform::Entity* button = m_SelectPhotoButton.Get();
    if (!button) {
        return;
    }
    button->SetActive(true);
    // The button first goes beside the copy at scale one and then under it, so its size does not
    // depend on the copy it was attached to before.
    button->SetParent(copy.Parent(), true);
    button->SetLocalScale(glm::vec3(1.0f));
    button->SetParent(&copy, true);
    button->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    if (auto* rect = button->GetComponent<platform::ui::RectTransform>()) {
        // Read after the button has moved under the copy, as the spacing uses its scale there.
        // With a spacing of 0.1, a scale of 1 and a mesh 2 wide, x is 0.1 - 1 = -0.9, which is 0.1
        // inside the edge.
        glm::vec3 scale = button->LocalScale();
        glm::vec2 mesh = frame.PhotoDynamicMeshSize();
        rect->SetAnchoredPosition({m_PhotoSelectButtonSpacing.x * scale.x - mesh.x / 2.0f,
                                   m_PhotoSelectButtonSpacing.y * scale.y - mesh.y / 2.0f});
    }
}

void FamilyPhotosController::SetupWallPhotoRotation(WallPhotoFrame& frame) {
    std::shared_ptr<platform::Texture> texture = frame.CurrentTexture();
    // Set even when there is no texture, so the picture of the frame opened before does not stay
    // in the viewer.
    if (m_PhotoUiImage) {
        m_PhotoUiImage->SetTexture(texture);
    }
    // The sizes below divide by the height; without a usable texture the previous layout stays.
    if (!texture || texture->Height() == 0) {
        return;
    }
    float width = static_cast<float>(texture->Width());
    float height = static_cast<float>(texture->Height());
    // A sideways photo swaps its sides: 400 x 300 is laid out as 300 x 400, so the viewer is 0.75
    // times as wide as it is high.
    if (WallPhotoFrame::IsRotationSideways(frame.m_Rotation)) {
        std::swap(width, height);
    }
    // The height is always m_UiPhotoSize and the width follows the proportions, so a wide photo
    // takes more room to the sides.
    glm::vec2 size{width / height * m_UiPhotoSize, m_UiPhotoSize};
    if (m_PhotoUiImage) {
        if (auto* rect = m_PhotoUiImage->entity()->GetComponent<platform::ui::RectTransform>()) {
            rect->SetSizeDelta(size);
        }
        std::shared_ptr<platform::Material> material = m_PhotoUiImage->GetMaterial();
        // Made when the image has no material yet; afterwards the same one is reused and just its
        // rotation changes.
        if (!material) {
            material = std::make_shared<platform::Material>("UI/PhotoViewer");
        }
        material->SetFloat("_Rotation", frame.m_Rotation);
        m_PhotoUiImage->SetMaterial(material);
    }
    // The container takes the same size as the image.
    if (m_PhotoContainer) {
        m_PhotoContainer->SetSizeDelta(size);
    }
}

// Leaves m_CurrentWallPhoto set, because ShowPhotoSelectionForCurrentFrame closes the viewer while
// the user still has a photo to choose for that frame. Pass true to tell the room that the photo
// was closed.
void FamilyPhotosController::HidePhoto(bool triggerCallback) {
    SetShown(_CurrentDynamicPhoto, false);
    if (m_PhotoFader) {
        m_PhotoFader->HidePanel();
    }
    m_CurrentPhotoIndexValue = -1;
    if (triggerCallback) {
        m_OnSetPhotoIndex.Invoke(-1);
    }
    m_IsPhotoActive = false;
}

void FamilyPhotosController::ShowPhotoSelectionForCurrentFrame() {
    // While one of the two messages is showing, this call just puts it away; the selection opens
    // at the next call.
    if (m_OtherPlayerOwnsRoomMessage && m_OtherPlayerOwnsRoomMessage->ActiveSelf()) {
        SetShown(m_OtherPlayerOwnsRoomMessage, false);
        return;
    }
    if (m_NoPhotosMessageForPhotoSelection && m_NoPhotosMessageForPhotoSelection->ActiveSelf()) {
        SetShown(m_NoPhotosMessageForPhotoSelection, false);
        return;
    }
    bool owner = IsRoomOwner();
    // More than zero photos also means that the galleries are loaded, so the pointer below can be
    // followed.
    if (owner && GetNumberOfFlatPhotos() > 0) {
        const Portal::Galleries& galleries = **Portal::ApiResponseFlatPhotosOnly;
        if (ContentBrowserController* carousel = m_ContentBrowserController.Get()) {
            // A single gallery skips the gallery level and shows its photos directly; with
            // several, the user picks a gallery first.
            if (galleries.size() == 1) {
                carousel->GenerateContentButtons(
                    galleries.front().Photos.value_or(std::vector<FamilyPortalPhoto>{}),
                    ContentType::GalleryPhoto, "Photos", "");
            } else {
                carousel->GenerateContentButtons(galleries, ContentType::Gallery, "Galleries", "");
            }
            carousel->Show();
        } else {
            Log::Warning("The photo wall has no carousel to choose a photo in");
        }
        HidePhoto(false);
        return;
    }
    // Exactly one message appears: a guest learns that another player owns the room, and an owner
    // that there are no photos to choose from.
    SetShown(m_OtherPlayerOwnsRoomMessage, !owner);
    SetShown(m_NoPhotosMessageForPhotoSelection, owner);
    m_OnShowPhoto.Invoke();
}

// --- developer buttons ---

void FamilyPhotosController::LoadTestAssignmentsOne() {
    LoadTestAssignments(TEST_ASSIGNMENTS_PATH_ONE);
}

void FamilyPhotosController::LoadTestAssignmentsTwo() {
    LoadTestAssignments(TEST_ASSIGNMENTS_PATH_TWO);
}

void FamilyPhotosController::LoadTestPhotoDataOne() {
    LoadTestPhotoData(TEST_DATA_PATH_ONE);
}

void FamilyPhotosController::LoadTestPhotoDataTwo() {
    LoadTestPhotoData(TEST_DATA_PATH_TWO);
}

void FamilyPhotosController::LoadTestAssignments(const std::string& path) {
    // A missing file and text that is not a table end in the same warning.
    std::optional<std::string> text = ReadDeviceFile(path);
    std::optional<AssignmentTable> table = text ? ReadAssignments(*text) : std::nullopt;
    if (!table) {
        Log::Warning("No test assignments in " + path);
        return;
    }
    // Replaces just the current table: nothing is drawn or saved, and the user's own assignments
    // stay as they are.
    _CurrentPhotoAssignmentDict = std::make_shared<AssignmentTable>(std::move(*table));
}

void FamilyPhotosController::LoadTestPhotoData(const std::string& path) {
    std::optional<std::string> text = ReadDeviceFile(path);
    std::optional<platform::json::Json> json = text ? platform::json::Parse(*text) : std::nullopt;
    // Only a JSON array is accepted; anything else leaves the current photos in place.
    if (!json || !json->is_array()) {
        Log::Warning("No test photos in " + path);
        return;
    }
    std::vector<FamilyPhotoData> photos;
    for (const platform::json::Json& item : *json) {
        photos.push_back(FamilyPhotoData::FromJson(item));
    }
    SetPhotosFromFamilyPhotoDataList(photos);
}

// --- helpers ---

void FamilyPhotosController::SetShown(const platform::Ref<platform::Entity>& object, bool shown) {
    // Panels and messages may be left unset in the scene, so an empty reference is passed over and
    // callers need no check of their own.
    if (object) {
        object->SetActive(shown);
    }
}

bool FamilyPhotosController::IsRoomOwner() const {
    // Asked anew each time and not stored, so the answer follows a change of owner.
    return Seam<MultiplayerControllerView>::Get().IsRoomOwner();
}

}  // namespace tessel
