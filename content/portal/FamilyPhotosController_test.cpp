/*
 * Drives a photo wall through its public calls, its events and clicks on its frames, while a
 * loopback HTTP server plays the portal and fakes play the room, position, tutorial and TV. A
 * typical test sets server routes, calls StartDevice, puts stored tables in place with Store,
 * calls BuildWall, and then lets WaitForLoad step the device until the galleries and videos have
 * arrived. The wall's assignment and rotation tables are static, so tests read them through the
 * class, while the events vector records what the wall raised towards the room. Filling the table
 * and drawing the frames are separate steps here: a load only announces the table, and a test
 * calls LoadWallPhotos itself where it wants the frames drawn.
 */
#include "content/portal/FamilyPhotosController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "app/fades/UiEffect.h"
#include "content/browser/ContentBrowserController.h"
#include "content/browser/ContentBrowserSection.h"
#include "content/portal/ConfirmEmailPanel.h"
#include "content/portal/FamilyPortalApiController.h"
#include "content/portal/PhotoWallSection.h"
#include "content/portal/VerifyEmailRow.h"
#include "content/portal/WallPhoto.h"
#include "content/testing/CarouselFakes.h"
#include "content/testing/RecordingWallPhoto.h"
#include "content/testing/SignedInUser.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/json/Json.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using Portal = FamilyPortalApiController;
using Wall = FamilyPhotosController;
using platform::Entity;
using platform::testing::CannedAnswer;
using platform::testing::LogCapture;
using platform::testing::StepUntil;
using testing::RecordingWallPhoto;
using UserPosition = Position::UserPosition;

constexpr uint64_t kUserId = 4242;
// The name under which StartDevice registers EmailRow. The wall looks rows up by it through
// m_EmailRowPrefab, so both places have to use this constant.
constexpr const char* kEmailRowTemplate = "TestEmailRow";

// Two galleries of two flat photos each, and one VR photo that the wall never uses.
const char* kGalleries = R"([
  {"title": "Summer", "photos": [
     {"photo_url": "https://img.example/a2.jpg", "title": "Lake", "public_token": "pa"},
     {"photo_url": "https://img.example/b.jpg", "title": "Boat", "public_token": "pb"},
     {"photo_url": "https://img.example/v.jpg", "title": "Dome", "public_token": "pv", "screen_type": "spherical"}]},
  {"title": "Winter", "photos": [
     {"photo_url": "https://img.example/c.jpg", "title": "Snow", "public_token": "pc"},
     {"photo_url": "https://img.example/d.jpg", "title": "Ice", "public_token": "pd"}]}
])";

// Builds the JSON record of one photo by joining strings, without escaping, so neither argument
// may contain a quote or a backslash. Tests join several of these into a stored or room table
// keyed by frame id.
std::string StoredPhoto(const std::string& token, const std::string& url) {
    return R"({"photo_url": ")" + url + R"(", "title": "old", "public_token": ")" + token + R"("})";
}

// Counts the calls and flips _IsVisible within the call itself, with no fade to wait for, so a
// test can check the viewer straight after a click.
struct RecordingPanel : UiEffect {
    int shows = 0;
    int hides = 0;
    void ShowPanel() override {
        ++shows;
        _IsVisible = true;
    }
    void HidePanel() override {
        ++hides;
        _IsVisible = false;
    }
};

// Builds the address row the wall copies for each email. The two fields are wired by hand because
// no scene does it here: the text sits on a child, the button on the row itself.
Entity* EmailRow() {
    Entity* row = Entity::Create("EmailRow");
    auto* component = row->AddComponent<VerifyEmailRow>();
    component->m_EmailText =
        platform::Ref<platform::ui::Text>(Entity::Create("Text", row)->AddComponent<platform::ui::Text>());
    component->m_RowButton = platform::Ref<platform::ui::Button>(row->AddComponent<platform::ui::Button>());
    return row;
}

// Holds what must outlive a device. The data folder, the shared folder and the server belong to
// the test rather than to the device, so StartDevice can be called twice in one test and the
// second device finds the settings the first one saved.
struct WallTest : ::testing::Test {
    platform::testing::TempDir data{"wall-data"};
    platform::testing::TempDir shared{"wall-shared"};
    platform::testing::LoopbackServer server;
    std::unique_ptr<platform::Device> device;
    std::unique_ptr<platform::DeviceScope> scope;
    testing::CarouselFakes fakes;
    Wall* wall = nullptr;
    RecordingPanel* fader = nullptr;
    // Plain pointers to components that live in the device's world. They are valid only until
    // StopDevice, which clears them, and BuildWall appends to them in frame order, so frames[3]
    // has the id "frame-3".
    std::vector<RecordingWallPhoto*> frames;
    // What the wall raised, in order.
    std::vector<std::string> events;
    // The texts of the latest "assignments" event. Each event overwrites them, so read them after
    // the last change of interest.
    std::string lastAssignments;
    std::string lastRotations;

    // Default answers for the three portal calls the tests meet. A test that needs other galleries
    // calls Route again for the same endpoint before BuildWall, since the wall's first load starts
    // from there.
    WallTest() {
        server.Route("POST", Portal::GET_GALLERIES_API_ENDPOINT,
                     CannedAnswer{200, kGalleries, "application/json"});
        server.Route("POST", Portal::GET_VIDEOS_API_ENDPOINT, CannedAnswer{200, "[]", "application/json"});
        server.Route("POST", Portal::VERIFY_USER_ENDPOINT, CannedAnswer{200, "", "text/plain"});
    }
    ~WallTest() override { StopDevice(); }

    // The order matters: the pointers into the world go first, then the scope, which was made from
    // the raw device pointer, and the device last. Resetting empty pointers does nothing, so this
    // also works before the first start and when it runs twice.
    void StopDevice() {
        frames.clear();
        wall = nullptr;
        scope.reset();
        device.reset();
    }
    // A fresh device on the same data folder (its settings store survives).
    void StartDevice(bool localFiles = false) {
        // Without this, the assignment to device below would construct the new device while the
        // old one still existed, with both using the same data folder.
        StopDevice();
        if (localFiles) {
            // Written before the device is made, so the wall finds the file from its first moment.
            // Nothing removes it again, so a later StartDevice in the same test would still find
            // it.
            shared.Write("MIRT/uselocal.txt", "{}");
        }
        platform::Device::Options options;
        options.dataDir = data.Path();
        options.sharedStorageDir = shared.Path();
        device = std::make_unique<platform::Device>(options);
        scope = std::make_unique<platform::DeviceScope>(device.get());
        // Points the portal calls at the loopback server. It has to happen before BuildWall,
        // because the wall asks for its galleries without further prompting.
        AppConfig::Current().Set("portal.host", server.BaseUrl());
        testing::SignInPlatformUser(kUserId, "grete");
        fakes.Install();
        // StartDevice runs once or more per test and many times per process, so a name that is
        // already registered is left alone.
        if (!platform::TemplateRegistry::Has(kEmailRowTemplate)) {
            platform::TemplateRegistry::Register(kEmailRowTemplate, &EmailRow);
        }
        // Events of an earlier device would otherwise satisfy WaitForLoad at once, before the new
        // wall had loaded anything.
        events.clear();
    }
    // Call it after StartDevice, which provides the store, and before BuildWall, because the wall
    // reads its tables when it wakes. Save is called so that the value does not depend on a later
    // save by the wall.
    void Store(const std::string& key, const std::string& value) {
        platform::SettingsStore::Current().SetString(key, value);
        platform::SettingsStore::Current().Save();
    }
    platform::Ref<Entity> Object(const char* name, Entity* parent) {
        return platform::Ref<Entity>(Entity::Create(name, parent));
    }
    // The wall with its viewer and panels, then `frameCount` frames, stepped until it started.
    void BuildWall(size_t frameCount = 6, bool withCarousel = false) {
        // As a scene build: everything wakes once it is all made.
        device->GetWorld().SuspendWake();
        // Without a carousel the wall gets an empty reference, so only tests that pass true may
        // dereference m_ContentBrowserController.
        ContentBrowserController* carousel = withCarousel ? AddContentBrowserSection() : nullptr;
        Entity* object = Entity::Create("FamilyPhotos");
        object->SetTag(WallPhotoFrame::kScriptsContainerTag);
        // Waking is suspended at this point, so the wall does not run with the fields below still
        // unset. Any new field that the wall needs on waking must be assigned before ResumeWake.
        wall = object->AddComponent<Wall>();
        fader = Entity::Create("Viewer", object)->AddComponent<RecordingPanel>();
        wall->m_PhotoFader = platform::Ref<UiEffect>(fader);
        Entity* image = Entity::Create("PhotoImage", fader->entity());
        image->AddComponent<platform::ui::RectTransform>();
        wall->m_PhotoUiImage =
            platform::Ref<platform::ui::RawImage>(image->AddComponent<platform::ui::RawImage>());
        wall->m_PhotoUiImageBorder = Object("Border", fader->entity());
        wall->m_PhotoLabel = platform::Ref<platform::ui::Text>(
            Entity::Create("Label", fader->entity())->AddComponent<platform::ui::Text>());
        wall->m_PhotoContainer = platform::Ref<platform::ui::RectTransform>(
            Entity::Create("Container", fader->entity())->AddComponent<platform::ui::RectTransform>());
        Entity* select = Entity::Create("SelectPhoto", fader->entity());
        select->AddComponent<platform::ui::RectTransform>();
        wall->m_SelectPhotoButton = platform::Ref<Entity>(select);
        wall->m_PhotoSelectButtonSpacing = {10.0f, 20.0f};
        wall->m_RotatePhotoButtons = Object("RotateButtons", fader->entity());
        wall->m_NoPhotosMessageForPhotoSelection = Object("NoPhotos", fader->entity());
        wall->m_OtherPlayerOwnsRoomMessage = Object("OtherOwner", fader->entity());
        // Both messages start hidden, so a test that finds one active knows that the wall switched
        // it on.
        wall->m_NoPhotosMessageForPhotoSelection->SetActive(false);
        wall->m_OtherPlayerOwnsRoomMessage->SetActive(false);
        wall->m_FamilyPortalPanel = Object("PortalPanel", object);
        wall->m_SignUpPanel = Object("SignUp", object);
        wall->m_VerifyMultipleEmailsPanel = Object("EmailList", object);
        wall->m_VerifyEmailListContent = Object("Rows", wall->m_VerifyMultipleEmailsPanel.Get());
        Entity* confirm = Entity::Create("Confirm", object);
        auto* confirmPanel = confirm->AddComponent<ConfirmEmailPanel>();
        confirmPanel->m_ConfirmButton =
            platform::Ref<platform::ui::Button>(confirm->AddComponent<platform::ui::Button>());
        confirmPanel->m_Text = platform::Ref<platform::ui::Text>(confirm->AddComponent<platform::ui::Text>());
        wall->m_ConfirmEmailPanel = platform::Ref<ConfirmEmailPanel>(confirmPanel);
        wall->m_EmailRowPrefab = kEmailRowTemplate;
        wall->m_ContentBrowserController = platform::Ref<ContentBrowserController>(carousel);
        // The id is the key of a frame in both tables and is fixed here by position. The copy
        // starts inactive, so its active flag later tells whether the viewer has taken it. A count
        // of 0 gives a wall without frames, to which a test can add its own.
        for (size_t i = 0; i < frameCount; ++i) {
            Entity* frameObject = Entity::Create("Frame" + std::to_string(i));
            Entity* copy = Entity::Create("PhotoDynamic", frameObject);
            copy->SetLocalScale({0.5f, 0.4f, 1.0f});
            copy->SetActive(false);
            auto* frame = frameObject->AddComponent<RecordingWallPhoto>();
            frame->m_FrameId = "frame-" + std::to_string(i);
            frame->m_PhotoDynamic = platform::Ref<Entity>(copy);
            frames.push_back(frame);
        }
        // The listeners are added before ResumeWake, so anything raised while the wall wakes is
        // recorded too. They capture the fixture, which is sound because StopDevice ends the
        // device before the fixture's members go.
        wall->m_OnPhotoAssignmentsChanged.Add([this](std::string assignments, std::string rotations) {
            events.push_back("assignments");
            lastAssignments = assignments;
            lastRotations = rotations;
        });
        wall->m_OnSetPhotoIndex.Add(
            [this](int32_t index) { events.push_back("index " + std::to_string(index)); });
        wall->m_OnShowPhoto.Add([this] { events.push_back("show"); });
        wall->m_OnVideoDataLoaded.Add([this](std::string) { events.push_back("videos"); });
        // Waking starts here, with everything connected, and the single step after it lets the
        // wall start. The portal's answers may still be on their way when this returns, hence
        // WaitForLoad.
        device->GetWorld().ResumeWake();
        device->Step(0.02);
    }
    // Looks for both events anywhere in the vector, so the two answers may come in either order.
    // To wait for a second load, clear events first. A failed ASSERT leaves only this helper; the
    // calling test carries on and reports its own failures as well.
    void WaitForLoad() {
        ASSERT_TRUE(StepUntil(*device, [&] {
            return std::count(events.begin(), events.end(), "assignments") > 0 &&
                   std::count(events.begin(), events.end(), "videos") > 0;
        }));
    }
    // frame id -> public token of the user's own assignments.
    std::map<std::string, std::string> Tokens() const {
        // An ordered map, so comparisons do not depend on how the wall stores its table. A photo
        // without a token shows up as "-" instead of vanishing from the result.
        std::map<std::string, std::string> tokens;
        for (const auto& [frameId, photo] : **Wall::PhotoAssignmentDictionary) {
            tokens[frameId] = photo.PublicToken.value_or("-");
        }
        return tokens;
    }
    // A stored text that does not parse comes back as JSON null, so a comparison with an expected
    // table fails plainly instead of the helper stopping the test.
    platform::json::Json Stored(const std::string& key) {
        return platform::json::Parse(platform::SettingsStore::Current().GetString(key, "")).value_or(nullptr);
    }
};

// The galleries hold five photos, but the spherical "pv" does not count as flat. The remaining
// four go to frame-0 to frame-3, Summer before Winter, and frame-4 and frame-5 get no entry.
TEST_F(WallTest, ALoadFillsEmptyFramesInFrameOrderGalleryByGallery) {
    StartDevice();
    BuildWall();
    WaitForLoad();
    EXPECT_EQ(Tokens(), (std::map<std::string, std::string>{
                            {"frame-0", "pa"}, {"frame-1", "pb"}, {"frame-2", "pc"}, {"frame-3", "pd"}}));
    EXPECT_EQ(wall->GetNumberOfFlatPhotos(), 4);
    // Frames without a photo are still part of the wall, so this is 6 while the number of flat
    // photos is 4.
    EXPECT_EQ(wall->m_WallPhotos.size(), 6u);
    EXPECT_EQ(frames[3]->m_Index, 3);
    // The change goes to the room; the frames are drawn when the room gives the tables back.
    EXPECT_EQ(std::count(events.begin(), events.end(), "assignments"), 1);
    EXPECT_EQ(lastAssignments, wall->CurrentPhotoAssignmentDict());
    EXPECT_EQ(lastRotations, "{}");
    EXPECT_TRUE(frames[0]->calls.empty());
    // The filled table is not stored until the user's next choice.
    EXPECT_EQ(platform::SettingsStore::Current().GetString(Wall::PHOTO_ASSIGNMENTS_KEY, "none"), "none");

    // Stands in for the room's reply. Only now do the frames get calls: those with an entry are
    // set up for their photo, and the two without one go back to their original texture.
    wall->LoadWallPhotos();
    EXPECT_EQ(frames[0]->calls, std::vector<std::string>{"SetupForPhoto(https://img.example/a2.jpg,0)"});
    EXPECT_EQ(frames[3]->calls, std::vector<std::string>{"SetupForPhoto(https://img.example/d.jpg,0)"});
    EXPECT_EQ(frames[4]->calls, std::vector<std::string>{"SetOriginalTexture"});
    EXPECT_EQ(frames[5]->calls, std::vector<std::string>{"SetOriginalTexture"});
    EXPECT_EQ(frames[2]->m_AssociatedPhoto->Title, "Snow");
}

TEST_F(WallTest, TheRefreshFollowsTokensIgnoringCaseWhileTheFillComparesThemExactly) {
    StartDevice();
    // Three stored cases: a token that differs only in case, one the portal no longer has, and one
    // with an outdated address. The refresh leaves frame-0 and frame-5, two entries. The fill then
    // puts "pa" in frame-1 and "pb" in frame-2, which makes four entries for four flat photos, so
    // it stops: "pd" is not placed, and frame-3 and frame-4 stay empty.
    Store(Wall::PHOTO_ASSIGNMENTS_KEY,
          "{\"frame-0\": " + StoredPhoto("PA", "https://img.example/a1.jpg") +
              ", \"frame-1\": " + StoredPhoto("gone", "https://img.example/g.jpg") +
              ", \"frame-5\": " + StoredPhoto("pc", "https://img.example/c-old.jpg") + "}");
    BuildWall();
    WaitForLoad();
    const auto& table = **Wall::PhotoAssignmentDictionary;
    EXPECT_EQ(table.at("frame-0").PhotoUrl, "https://img.example/a2.jpg") << "the found photo's new address";
    EXPECT_EQ(table.at("frame-0").PublicToken, "PA") << "the stored record keeps its own token";
    EXPECT_EQ(table.at("frame-5").PhotoUrl, "https://img.example/c.jpg");
    // "gone" left; "pa" counts as free for the fill (stored as "PA"), so it is placed a second time,
    // and the fill stops at as many entries as there are flat photos.
    EXPECT_EQ(Tokens(), (std::map<std::string, std::string>{
                            {"frame-0", "PA"}, {"frame-1", "pa"}, {"frame-2", "pb"}, {"frame-5", "pc"}}));
}

// The portal knows the token but gives an unusable address. The entry keeps its old address and
// its place, and the fill still runs: "pa" counts as placed, so the next empty frame gets "pb".
TEST_F(WallTest, AMatchingPhotoWithoutAUriLeavesItsFrameAndTheLoadGoesOn) {
    server.Route("POST", Portal::GET_GALLERIES_API_ENDPOINT,
                 CannedAnswer{200, R"([{"photos": [
        {"photo_url": "not an address", "public_token": "pa"},
        {"photo_url": "https://img.example/b.jpg", "public_token": "pb"}]}])",
                              "application/json"});
    StartDevice();
    Store(Wall::PHOTO_ASSIGNMENTS_KEY,
          "{\"frame-0\": " + StoredPhoto("pa", "https://img.example/a1.jpg") + "}");
    // Created before the wall, because the message is logged during the load.
    LogCapture log;
    BuildWall();
    WaitForLoad();
    EXPECT_TRUE(
        log.ContainsPrefix("The portal photo for frame \"frame-0\" has an address that is not a URI"));
    EXPECT_EQ((**Wall::PhotoAssignmentDictionary).at("frame-0").PhotoUrl, "https://img.example/a1.jpg");
    EXPECT_EQ(Tokens(), (std::map<std::string, std::string>{{"frame-0", "pa"}, {"frame-1", "pb"}}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "assignments"), 1);
}

// A turn applies to the frame opened last, so each group of turns begins with a click. A left turn
// from 0 wraps to 270 rather than going to -90, and the fourth right turn wraps from 270 to 0.
TEST_F(WallTest, RotationsTurnInQuarterTurnsAndAChoiceResetsThemAndSurvivesARestart) {
    StartDevice();
    BuildWall();
    WaitForLoad();
    wall->LoadWallPhotos();
    frames[1]->Click();
    wall->RotateLeft();
    EXPECT_FLOAT_EQ((**Wall::PhotoRotationsDictionary).at("frame-1"), 270.0f);
    EXPECT_EQ(frames[1]->calls.back(), "ChangeRotation(270)");
    frames[2]->Click();
    std::vector<float> turns;
    for (int i = 0; i < 4; ++i) {
        wall->RotateRight();
        turns.push_back((**Wall::PhotoRotationsDictionary).at("frame-2"));
    }
    EXPECT_EQ(turns, (std::vector<float>{90, 180, 270, 0}));
    // Both turns are already stored without any explicit save by the test. A frame turned back to
    // 0 keeps its entry, which is why frame-2 appears with 0.0.
    EXPECT_EQ(Stored(Wall::PHOTO_ROTATIONS_KEY),
              platform::json::Json::parse(R"({"frame-1": 270.0, "frame-2": 0.0})"));
    EXPECT_EQ(wall->CurrentPhotoRotationsDict(), lastRotations);

    frames[1]->Click();
    FamilyPortalPhoto chosen;
    chosen.PhotoUrl = "https://img.example/new.jpg";
    chosen.PublicToken = "pn";
    chosen.Title = "New";
    // The choice arrives as JSON text and goes to the open frame. Frame-1 stood at 270, so the 0
    // found below shows that a new photo does not inherit the turn of the old one.
    wall->SetNewPhotoForCurrentlySelected(platform::json::Dump(chosen.ToJson()));
    EXPECT_EQ(frames[1]->calls.back(), "SetupForPhoto(https://img.example/new.jpg,0)");
    EXPECT_FLOAT_EQ((**Wall::PhotoRotationsDictionary).at("frame-1"), 0.0f);
    EXPECT_EQ(Stored(Wall::PHOTO_ASSIGNMENTS_KEY).at("frame-1").at("public_token"), "pn");
    EXPECT_EQ(Stored(Wall::PHOTO_ROTATIONS_KEY).at("frame-1"), 0.0);

    // A new run of the app reads both tables back when the wall wakes.
    StartDevice();
    // There is no WaitForLoad here on purpose: the galleries hold no "pn", so the refresh of a
    // finished load would drop the very entry that is checked next.
    BuildWall();
    EXPECT_EQ((**Wall::PhotoAssignmentDictionary).at("frame-1").PhotoUrl, "https://img.example/new.jpg");
    EXPECT_FLOAT_EQ((**Wall::PhotoRotationsDictionary).at("frame-1"), 0.0f);
    // Until the room sends tables of its own, the wall's current assignments are the user's own
    // table.
    EXPECT_EQ(wall->_CurrentPhotoAssignmentDict, *Wall::PhotoAssignmentDictionary);
}

TEST_F(WallTest, TheViewerShowsAPhotoSizedForItsTurnAndAnEmptyFrameAsItsCopy) {
    StartDevice();
    BuildWall();
    WaitForLoad();
    wall->LoadWallPhotos();
    frames[2]->Click();
    EXPECT_EQ(events.back(), "show");
    // The index is raised before the show event, so the room learns which photo is meant first.
    EXPECT_EQ(events[events.size() - 2], "index 2");
    EXPECT_EQ(wall->m_CurrentPhotoIndex(), 2);
    EXPECT_EQ(fader->shows, 1);
    EXPECT_EQ(wall->m_PhotoLabel->GetText(), "Snow");
    auto* imageRect = wall->m_PhotoUiImage->entity()->GetComponent<platform::ui::RectTransform>();
    EXPECT_EQ(imageRect->SizeDelta(), glm::vec2(800, 600)) << "a 4:3 photo";
    EXPECT_EQ(wall->m_PhotoContainer->SizeDelta(), glm::vec2(800, 600));
    EXPECT_TRUE(wall->m_PhotoUiImage->entity()->ActiveSelf());
    EXPECT_FALSE(wall->m_SelectPhotoButton->ActiveSelf());
    EXPECT_TRUE(wall->m_RotatePhotoButtons->ActiveSelf()) << "the user owns the room";
    wall->SetRotation(90);
    // The height stays at 600 and the width follows from the swapped sides: 600 * 3 / 4 = 450. The
    // upright photo had 600 * 4 / 3 = 800.
    EXPECT_EQ(imageRect->SizeDelta(), glm::vec2(450, 600)) << "turned sideways, width and height swap";
    EXPECT_FLOAT_EQ(wall->m_PhotoUiImage->GetMaterial()->GetFloat("_Rotation"), 90.0f);

    // Frame-5 is beyond the four photos, so it has nothing to show but its copy. The viewer
    // borrows that object: it moves it under the image, centres it, turns it round and hangs the
    // select button on it. The empty label shows that the previous title "Snow" does not linger.
    frames[5]->Click();
    Entity* copy = frames[5]->m_PhotoDynamic.Get();
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->Parent(), wall->m_PhotoUiImage->entity());
    EXPECT_EQ(copy->LocalPosition(), glm::vec3(0.0f));
    EXPECT_NEAR(copy->LocalEulerAngles().y, 180.0f, 1e-3f);
    EXPECT_FALSE(wall->m_PhotoUiImage->entity()->ActiveSelf());
    EXPECT_TRUE(wall->m_SelectPhotoButton->ActiveSelf());
    EXPECT_EQ(wall->m_SelectPhotoButton->Parent(), copy);
    EXPECT_EQ(wall->m_PhotoLabel->GetText(), "");
    // Opening another frame puts the copy of the first one away.
    frames[1]->Click();
    EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(WallTest, TheRoomsIndexOpensAndClosesTheViewerAndAnIndexOffTheWallIsIgnored) {
    StartDevice();
    BuildWall();
    WaitForLoad();
    // The room reaches the wall through this interface, not through the controller class. The
    // second argument of SetCurrentPhotoWithIndex decides whether an index event is raised; false
    // keeps the room from hearing its own index back.
    FamilyPhotosView& view = Seam<FamilyPhotosView>::Get();
    view.SetCurrentPhotoWithIndex(3, false);
    EXPECT_EQ(view.m_CurrentPhotoIndex(), 3);
    EXPECT_EQ(events.back(), "show") << "no index event for the room's own index";
    events.clear();
    // -1 means that no photo is open, so it closes the viewer and is a valid index, unlike the
    // other negative number below.
    view.SetCurrentPhotoWithIndex(-1, false);
    EXPECT_EQ(view.m_CurrentPhotoIndex(), -1);
    EXPECT_EQ(fader->hides, 1);
    EXPECT_TRUE(events.empty());
    LogCapture log;
    // With six frames, 0 to 5 and -1 are meaningful. Both calls pass true, so the empty event list
    // shows that they were refused before anything was raised.
    view.SetCurrentPhotoWithIndex(99, true);
    view.SetCurrentPhotoWithIndex(-7, true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(view.m_CurrentPhotoIndex(), -1);
    EXPECT_TRUE(log.ContainsPrefix("The room asked for photo 99 of a wall of 6 frames"));
    // A close of the user's own raises the index for the room.
    frames[0]->Click();
    wall->HidePhoto(true);
    EXPECT_EQ(events.back(), "index -1");
}

TEST_F(WallTest, TheSelectButtonOpensTheCarouselForTheOwnerAndTheOwnersMessageForAGuest) {
    StartDevice();
    BuildWall(6, true);
    WaitForLoad();
    // An empty frame is opened because the selection acts on the frame that is currently in the
    // viewer.
    frames[5]->Click();
    wall->ShowPhotoSelectionForCurrentFrame();
    ContentBrowserController& carousel = *wall->m_ContentBrowserController;
    EXPECT_TRUE(carousel.IsActive());
    EXPECT_EQ(carousel.Title(), "Galleries") << "two flat galleries";
    EXPECT_EQ(wall->m_CurrentPhotoIndex(), -1) << "the viewer closed for the carousel";

    // A guest is told that another user owns the room; a second press only hides the message.
    fakes.room->owner = false;
    frames[5]->Click();
    EXPECT_FALSE(wall->m_RotatePhotoButtons->ActiveSelf());
    // Cleared so that the lists below hold only what the button raises. The first press shows the
    // viewer again with the message and raises no index; the second raises nothing, so the list
    // keeps its single entry.
    events.clear();
    wall->ShowPhotoSelectionForCurrentFrame();
    EXPECT_TRUE(wall->m_OtherPlayerOwnsRoomMessage->ActiveSelf());
    EXPECT_FALSE(wall->m_NoPhotosMessageForPhotoSelection->ActiveSelf());
    EXPECT_EQ(events, std::vector<std::string>{"show"});
    wall->ShowPhotoSelectionForCurrentFrame();
    EXPECT_FALSE(wall->m_OtherPlayerOwnsRoomMessage->ActiveSelf());
    EXPECT_FALSE(wall->m_NoPhotosMessageForPhotoSelection->ActiveSelf());
    EXPECT_EQ(events, std::vector<std::string>{"show"});
}

// With a single gallery there is nothing to choose between, so the carousel goes straight to its
// photos, whereas two galleries give the "Galleries" page.
TEST_F(WallTest, OneFlatGalleryOpensItsPhotosAndNoneShowsTheNoPhotosMessage) {
    server.Route("POST", Portal::GET_GALLERIES_API_ENDPOINT,
                 CannedAnswer{200, R"([{"title": "Only", "photos": [
        {"photo_url": "https://img.example/o.jpg", "title": "One", "public_token": "po"}]}])",
                              "application/json"});
    StartDevice();
    BuildWall(2, true);
    WaitForLoad();
    frames[1]->Click();
    wall->ShowPhotoSelectionForCurrentFrame();
    EXPECT_EQ(wall->m_ContentBrowserController->Title(), "Photos");

    *Portal::ApiResponseFlatPhotosOnly = nullptr;
    // Opening the carousel closed the viewer, so a frame has to be opened again before the next
    // selection.
    frames[1]->Click();
    wall->ShowPhotoSelectionForCurrentFrame();
    EXPECT_TRUE(wall->m_NoPhotosMessageForPhotoSelection->ActiveSelf());
    EXPECT_FALSE(wall->m_OtherPlayerOwnsRoomMessage->ActiveSelf());
}

TEST_F(WallTest, WithoutARoomControllerTheUserOwnsTheWall) {
    StartDevice();
    // Must come after StartDevice, which installs the fakes and with them a room controller, and
    // before the wall is built.
    Seam<MultiplayerControllerView>::SetDefault();
    BuildWall(2);
    WaitForLoad();
    frames[0]->Click();
    EXPECT_TRUE(wall->m_RotatePhotoButtons->ActiveSelf());
}

TEST_F(WallTest, AStoredTableThatDoesNotReadStartsEmptyAndStaysStoredUntilTheNextChoice) {
    StartDevice();
    Store(Wall::PHOTO_ASSIGNMENTS_KEY, "{not json");
    // Valid JSON, but with a word where an angle belongs. One such value makes the wall start
    // without the whole table.
    Store(Wall::PHOTO_ROTATIONS_KEY, R"({"frame-0": "ninety"})");
    LogCapture log;
    BuildWall(2);
    // Checked before WaitForLoad, because the load fills the assignments again and would hide what
    // was read from the store.
    EXPECT_TRUE((**Wall::PhotoAssignmentDictionary).empty());
    EXPECT_TRUE((**Wall::PhotoRotationsDictionary).empty());
    EXPECT_TRUE(
        log.Contains("The stored \"PhotoAssignments\" is not a table of frames; the wall starts without it"));
    EXPECT_TRUE(
        log.Contains("The stored \"PhotoRotations\" is not a table of frames; the wall starts without it"));
    // Reading a broken text does not overwrite it; the stored value is still the same after the
    // wall has woken.
    EXPECT_EQ(platform::SettingsStore::Current().GetString(Wall::PHOTO_ASSIGNMENTS_KEY, ""), "{not json");
    WaitForLoad();
    frames[0]->Click();
    wall->RotateRight();
    EXPECT_EQ(Stored(Wall::PHOTO_ROTATIONS_KEY), platform::json::Json::parse(R"({"frame-0": 90.0})"));
}

TEST_F(WallTest, ThePortalPanelsFollowTheAnswerAndThePlaceOfTheUser) {
    StartDevice();
    BuildWall(2);
    WaitForLoad();
    auto portal = wall->m_FamilyPortalPanel;
    // Sets the fake's state before raising the event, so the wall sees the same place whether it
    // uses the event's argument or asks the fake.
    auto moveTo = [&](UserPosition position) {
        fakes.position->position = position;
        fakes.position->m_OnPositionChanged.Invoke(position, 0);
    };

    // Registration at the wall: the sign-up panel shows once; later visits leave it away.
    fakes.position->position = UserPosition::Family;
    wall->OnRegistrationNeeded();
    EXPECT_TRUE(portal->ActiveSelf());
    EXPECT_TRUE(wall->m_SignUpPanel->ActiveSelf());
    EXPECT_FALSE(wall->m_VerifyMultipleEmailsPanel->ActiveSelf());
    moveTo(UserPosition::Family);
    EXPECT_TRUE(portal->ActiveSelf());
    moveTo(UserPosition::Entertainment);
    EXPECT_FALSE(portal->ActiveSelf());
    moveTo(UserPosition::Hallway2);
    EXPECT_FALSE(portal->ActiveSelf()) << "sign-up is shown only once";

    // Verification away from the wall builds the panels and hides the portal panel again.
    wall->_SignupNeeded = false;
    fakes.position->position = UserPosition::Entertainment;
    // Two addresses lead to the list panel with one row each, in the order given; a single address
    // would lead to the confirm panel instead.
    wall->OnVerificationNeeded({"a@example.org", "b@example.org"});
    EXPECT_FALSE(portal->ActiveSelf());
    EXPECT_TRUE(wall->m_VerifyMultipleEmailsPanel->ActiveSelf());
    EXPECT_FALSE(wall->m_ConfirmEmailPanel->entity()->ActiveSelf());
    std::vector<Entity*> rows = wall->m_VerifyEmailListContent->Children();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->GetComponent<VerifyEmailRow>()->m_AssociatedEmailAddress, "b@example.org");
    wall->OnVerificationNeeded({});
    // The old rows are counted only after a step, which gives their removal time to finish.
    device->Step(0.02);
    EXPECT_TRUE(wall->m_VerifyMultipleEmailsPanel->ActiveSelf())
        << "an empty list still shows the list panel";
    EXPECT_TRUE(wall->m_VerifyEmailListContent->Children().empty());

    // Following a leader or a tutorial keeps it away at the wall too.
    fakes.follow->leader = 7;
    moveTo(UserPosition::Family);
    EXPECT_FALSE(portal->ActiveSelf());
    fakes.follow->leader = -1;
    fakes.tutorial->playing = true;
    moveTo(UserPosition::Family);
    EXPECT_FALSE(portal->ActiveSelf());
    fakes.tutorial->playing = false;
    moveTo(UserPosition::Family);
    EXPECT_TRUE(portal->ActiveSelf());
}

// Every word of the wall's built panels stands out from the nearest face drawn behind it (the portal
// panel, an address row or a button).
TEST_F(WallTest, ThePortalPanelsWordsContrastWithTheirFaces) {
    StartDevice();
    device->GetWorld().SuspendWake();
    // Uses the section the app builds instead of BuildWall, since the colours under test are set
    // there.
    FamilyPhotosController* built = AddPhotoWallSection(nullptr);
    // Rows normally appear only when verification is needed, so one is added by hand to have an
    // address among the words.
    Entity* row = platform::Instantiate(kEmailRowTemplate, built->m_FamilyPortalPanel.Get(), false);
    row->GetComponentInChildren<platform::ui::Text>(true)->SetText("a@example.org");
    device->GetWorld().ResumeWake();
    device->Step(0.02);
    // Starts at the parent, so an image on the text's own entity is not taken for its background,
    // and stops at the first image going up. Null means that no face lies behind the words, which
    // fails the test.
    const auto faceBehind = [](const Entity* object) -> const platform::ui::Image* {
        for (const Entity* e = object->Parent(); e; e = e->Parent()) {
            if (const auto* image = e->GetComponent<platform::ui::Image>()) {
                return image;
            }
        }
        return nullptr;
    };
    size_t checked = 0;
    // The true includes inactive objects; most panels are hidden at this point and their words
    // would otherwise go unchecked.
    for (const auto* text : built->m_FamilyPortalPanel->GetComponentsInChildren<platform::ui::Text>(true)) {
        if (text->GetText().empty()) {
            continue;
        }
        SCOPED_TRACE(text->entity()->Path());
        const platform::ui::Image* face = faceBehind(text->entity());
        ASSERT_NE(face, nullptr);
        // The drawn colour is the product of both values, alpha included: a colour of 1.0 with a
        // tint of 0.2 gives 0.2. The face is therefore opaque only if the product of the two
        // alphas is 1.
        const platform::Color drawn = face->GetColor() * face->Tint();
        EXPECT_EQ(drawn.a, 1.0f) << "the room must not show through the words' face";
        EXPECT_GE(platform::ContrastRatio(text->GetColor(), drawn), 4.5f) << text->GetText();
        ++checked;
    }
    // Guards the loop itself: if the search found no texts, the checks above would pass without
    // having looked at anything.
    EXPECT_GE(checked, 5u) << "titles, the message, an address and the confirm button";
}

TEST_F(WallTest, ConfirmingOneAddressVerifiesItAndReloadsTheWall) {
    StartDevice();
    BuildWall(2);
    WaitForLoad();
    // A second set-up replaces the first one's listener.
    wall->OnVerificationNeeded({"first@example.org"});
    wall->OnVerificationNeeded({"only@example.org"});
    EXPECT_TRUE(wall->m_ConfirmEmailPanel->entity()->ActiveSelf());
    EXPECT_FALSE(wall->m_VerifyMultipleEmailsPanel->ActiveSelf());
    EXPECT_EQ(wall->m_ConfirmEmailPanel->m_Text->GetText(), "only@example.org");
    // From here on only the effects of the click count: the requests for the numbers below, and
    // the events so that WaitForLoad waits for the new load and not the first one.
    server.ClearRequests();
    events.clear();
    wall->m_ConfirmEmailPanel->m_ConfirmButton->onClick.Invoke();
    // Both panels are gone as soon as the click returns, before the portal has answered.
    EXPECT_FALSE(wall->m_ConfirmEmailPanel->entity()->ActiveSelf());
    EXPECT_FALSE(wall->m_FamilyPortalPanel->ActiveSelf());
    WaitForLoad();
    auto verify = server.RequestsTo(Portal::VERIFY_USER_ENDPOINT);
    // A listener left over from the first set-up would send a second request here, with the other
    // address.
    ASSERT_EQ(verify.size(), 1u);
    EXPECT_EQ(verify[0].formFields.at(3), (platform::HttpField{"email", "only@example.org"}));
    EXPECT_EQ(server.RequestsTo(Portal::GET_GALLERIES_API_ENDPOINT).size(), 1u) << "the wall loaded again";
}

TEST_F(WallTest, LocalFilesModeAsksThePortalNothing) {
    StartDevice(true);
    BuildWall(2);
    // The condition is never true, so this steps for the full 0.5 and gives a stray request time
    // to show up. Its result is false by design and therefore not checked, and WaitForLoad would
    // not do, as no portal answer is expected.
    StepUntil(
        *device, [] { return false; }, 0.5);
    EXPECT_EQ(server.RequestCount(), 0u);
    frames[0]->Click();
    EXPECT_TRUE(wall->m_PhotoUiImage->entity()->ActiveSelf()) << "the scene picture shows in the viewer";
}

TEST_F(WallTest, TheRoomsTablesReplaceTheCurrentOnesAndMyVideosGoBackToTheTv) {
    StartDevice();
    BuildWall(3);
    WaitForLoad();
    FamilyPhotosView& view = Seam<FamilyPhotosView>::Get();
    // Replaces only the tables the wall currently shows. The user's own assignments, three after
    // this load, stay in the static table, and SetupForMyPhotos later draws from them again.
    view.SetCurrentPhotoAssignmentDict("{\"frame-2\": " + StoredPhoto("pz", "https://img.example/z.jpg") +
                                       "}");
    view.SetCurrentPhotoRotationsDict(R"({"frame-2": 180})");
    // Touches only frames that have an entry, here frame-2. LoadWallPhotos below uses the same
    // table but also returns the frames without an entry to their original texture.
    view.LoadWallPhotosFromAssignments();
    EXPECT_EQ(frames[2]->calls.back(), "SetupForPhoto(https://img.example/z.jpg,0)");
    EXPECT_TRUE(frames[0]->calls.empty()) << "frames without an entry are left as they are";
    view.LoadWallPhotos();
    EXPECT_EQ(frames[0]->calls.back(), "SetOriginalTexture");
    EXPECT_EQ(Tokens().size(), 3u) << "the user's own table is untouched";
    view.SetupForMyPhotos();
    EXPECT_EQ(frames[0]->calls.back(), "SetupForPhoto(https://img.example/a2.jpg,0)");
    // The angle was sent as 180 and comes back as 180.0, because the wall reads it into a
    // floating-point number and writes it out anew. Compare such texts with the decimal part.
    EXPECT_EQ(wall->CurrentPhotoRotationsDict(), R"({"frame-2":180.0})") << "the rotations stay the room's";

    EXPECT_EQ(view.MyVideos(), "[]");
    // Cleared so that front() is the first call made by SetupForMyVideos: the old category is
    // removed before anything else happens on the TV.
    fakes.tv->calls.clear();
    view.SetupForMyVideos();
    EXPECT_EQ(fakes.tv->calls.front(), "RemoveMyVideosCategory");
}

// The same wall with the frames the home room has: each downloads its photo.
TEST_F(WallTest, RealFramesDownloadTheirPhotosAndTheViewerShowsThem) {
    std::string png;
    {
        // A 40 by 30 picture has the 4:3 shape of the other viewer test, so the same sizes apply.
        // It is encoded here, so the test needs no picture file.
        platform::Texture picture(40, 30);
        picture.Fill(platform::Color(0.3f, 0.5f, 0.7f, 1.0f));
        std::vector<uint8_t> bytes = picture.EncodeToPng();
        png.assign(bytes.begin(), bytes.end());
    }
    std::string galleries = "[{\"title\": \"Local\", \"photos\": [";
    for (int i = 0; i < 3; ++i) {
        server.Serve("/photo" + std::to_string(i) + ".png", png, "image/png");
        galleries += std::string(i ? "," : "") + "{\"photo_url\": \"" +
                     server.Url("/photo" + std::to_string(i) + ".png") + "\", \"title\": \"Photo " +
                     std::to_string(i) + "\", \"public_token\": \"t" + std::to_string(i) + "\"}";
    }
    galleries += "]}]";
    server.Route("POST", Portal::GET_GALLERIES_API_ENDPOINT,
                 CannedAnswer{200, galleries, "application/json"});
    StartDevice();
    // Built without frames, because BuildWall makes only recording ones. The real frames are added
    // in a second suspended build, after the wall has already woken.
    BuildWall(0);
    device->GetWorld().SuspendWake();
    std::vector<WallPhoto*> realFrames;
    auto scene = std::make_shared<platform::Texture>(8, 8);
    for (int i = 0; i < 4; ++i) {
        Entity* object = Entity::Create("WallPhoto" + std::to_string(i));
        Entity* photo = Entity::Create("Photo", object);
        photo->AddComponent<platform::MeshFilter>(platform::Mesh::CreateQuad());
        // The frames share one scene texture, so a frame that still shows this very object has not
        // received a download.
        photo->AddComponent<platform::MeshRenderer>()->GetMaterial()->SetMainTexture(scene);
        auto* frame = object->AddComponent<WallPhoto>();
        frame->m_FrameId = "frame-" + std::to_string(i);
        frame->m_OriginalTexture = scene;
        realFrames.push_back(frame);
    }
    device->GetWorld().ResumeWake();
    events.clear();
    // Makes the wall pick up the frames added after it woke; the count of 4 below confirms it. The
    // events are cleared just before, so the wait does not end on events already recorded.
    wall->ReloadContent();
    WaitForLoad();
    ASSERT_EQ(wall->m_WallPhotos.size(), 4u);
    wall->LoadWallPhotos();
    ASSERT_TRUE(StepUntil(*device, [&] {
        return server.RequestsTo("/photo0.png").size() == 1 && server.RequestsTo("/photo2.png").size() == 1 &&
               std::all_of(realFrames.begin(), realFrames.begin() + 3,
                           [&](WallPhoto* frame) { return frame->CurrentTexture() != scene; });
    })) << "each of the three photos reaches its frame, in whatever order the downloads end";
    EXPECT_EQ(realFrames[3]->CurrentTexture(), scene) << "no fourth photo: the scene picture stays";
    platform::events::PointerEventData click;
    // Real frames are clicked through the pointer handler that the UI events use.
    realFrames[1]->OnPointerClick(click);
    EXPECT_EQ(wall->m_CurrentPhotoIndex(), 1);
    // The viewer shows the texture object the frame already holds, not a second copy of the
    // picture.
    EXPECT_EQ(wall->m_PhotoUiImage->Texture(), realFrames[1]->CurrentTexture());
    EXPECT_EQ(wall->m_PhotoLabel->GetText(), "Photo 1");
    // 270 lies the photo on its side just as 90 does, so the width becomes 600 * 30 / 40 = 450.
    wall->SetRotation(270);
    EXPECT_EQ(wall->m_PhotoUiImage->entity()->GetComponent<platform::ui::RectTransform>()->SizeDelta(),
              glm::vec2(450, 600));
}

}  // namespace
}  // namespace tessel
