/*
 * Exercises wall photos end to end: a loopback server hands out small pictures, a frame downloads
 * and shows them, and the tests step the device until the answers have arrived. The views a frame
 * asks, such as the tutorial's, are fakes installed in seams, and their fields are changed between
 * checks. Two tests do without the frame fixture, one for the cover fit arithmetic and one for the
 * screenshot routines. Nothing progresses between steps, so a check on a download has to follow
 * StepUntil or Settle.
 */
#include "content/portal/WallPhoto.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "content/portal/PhotoCaptureUtils.h"
#include "content/portal/PhotoHover.h"
#include "content/testing/CarouselFakes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/storage/AtomicFile.h"
#include "platform/testing/BigPictures.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"

namespace tessel {
namespace {

using platform::Entity;
using platform::testing::CannedAnswer;
using platform::testing::StepUntil;

// The span only views the string's bytes, so the string has to live until decoding returns; a
// temporary passed as the argument does.
std::optional<platform::media::Image> DecodeText(const std::string& bytes) {
    return platform::media::ImageCodec::Decode(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// The size is what tells one served picture from another: /p.jpg is 40 x 30 and /q.jpg is 30 x 30.
// The bytes are PNG whatever the address ends in.
std::string PngOf(int32_t width, int32_t height) {
    platform::Texture picture(width, height);
    picture.Fill(platform::Color(0.2f, 0.6f, 0.3f, 1.0f));
    std::vector<uint8_t> png = picture.EncodeToPng();
    return std::string(png.begin(), png.end());
}

// Each quad gets a material of its own, so a texture or crop set on one does not show up on
// another. A null parent is passed for an object that stands alone.
platform::MeshRenderer* Quad(const char* name, Entity* parent, glm::vec3 scale = glm::vec3(1.0f)) {
    Entity* object = Entity::Create(name, parent);
    object->SetLocalScale(scale);
    object->AddComponent<platform::MeshFilter>(platform::Mesh::CreateQuad());
    auto* renderer = object->AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<platform::Material>("Tessel/WallPhoto"));
    return renderer;
}

struct FakeStages : TutorialStageView {
    int32_t stage = -1;
    int32_t ActiveStageIndex() const override { return stage; }
};

// Keeps hides (true) and shows (false) in the order they came, so a test can check that they
// alternate.
struct FakeHider : HideUiView {
    std::vector<bool> calls;
    void ToggleUIHidden(bool hidden) override { calls.push_back(hidden); }
};

// Members are built from top to bottom and destroyed in reverse, so the device is current before
// the fakes and textures are made and stays so until they are gone. Moving `scope` below them
// would break that.
struct WallPhotoTest : ::testing::Test {
    platform::testing::LoopbackServer server;
    platform::Device device;
    platform::DeviceScope scope{&device};
    testing::CarouselFakes fakes;
    std::shared_ptr<FakeStages> stages = std::make_shared<FakeStages>();
    std::shared_ptr<platform::Texture> scenePicture = std::make_shared<platform::Texture>(8, 8);
    WallPhoto* frame = nullptr;
    platform::MeshRenderer* photo = nullptr;
    platform::MeshRenderer* copy = nullptr;

    WallPhotoTest() {
        fakes.Install();
        Seam<TutorialStageView>::Set(stages);
        server.Serve("/p.jpg", PngOf(40, 30), "image/png");
        server.Serve("/q.jpg", PngOf(30, 30), "image/png");
        server.Route("GET", "/missing.jpg", CannedAnswer{404, "", "text/plain"});
        // Waking is held back until the fields are filled in. Awake records the copy's scale
        // through m_PhotoDynamic; with that reference still empty the recorded scale would stay at
        // 1 and the later check for 0.5 would fail.
        device.GetWorld().SuspendWake();
        Entity* object = Entity::Create("Frame");
        photo = Quad("Photo", object);
        photo->GetMaterial()->SetMainTexture(scenePicture);
        // The uneven scale is deliberate input: 0.5 is the factor in the expected width of the
        // copy and the value that must come back with the scene picture.
        copy = Quad("PhotoDynamic", object, {0.5f, 0.5f, 1.0f});
        frame = object->AddComponent<WallPhoto>();
        frame->m_PhotoDynamic = platform::Ref<Entity>(copy->entity());
        frame->m_OriginalTexture = scenePicture;
        frame->m_OriginalMesh = platform::Mesh::CreateQuad();
        frame->m_MeshForAtlas = platform::Mesh::CreateQuad();
        device.GetWorld().ResumeWake();
    }
    FamilyPhotoData Photo(const std::string& path) {
        FamilyPhotoData data;
        data.PhotoUrl = server.Url(path);
        return data;
    }
    // The condition never holds, so the device is stepped for the whole limit of 0.3. This suits
    // loads that fail or are skipped, which give no success to wait for.
    void Settle() {
        StepUntil(
            device, [] { return false; }, 0.3);
    }
};

TEST(WallPhotoFitTest, TheCoverFitCropsTheLongerSideAndSwapsWhenTurnedSideways) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    struct Case {
        glm::vec3 worldScale;
        float rotation;
        glm::vec2 scale;
        glm::vec2 offset;
    };
    // The picture is 4:3. On a square, 1 / (4/3) = 0.75 of its width is shown, centred by (1 -
    // 0.75) / 2 = 0.125. On a 2:1 frame the height is cut to (4/3) / 2 = 2/3, with offset 1/6.
    // Turned by 270, that frame counts as 1:2, so the width shrinks to 0.5 / (4/3) = 0.375, with
    // offset 0.3125.
    const Case cases[] = {
        {{1, 1, 1}, 0, {0.75f, 1}, {0.125f, 0}},     {{1, 1, 1}, 90, {0.75f, 1}, {0.125f, 0}},
        {{1, 1, 1}, 180, {0.75f, 1}, {0.125f, 0}},   {{2, 1, 1}, 0, {1, 2.0f / 3}, {0, 1.0f / 6}},
        {{2, 1, 1}, 270, {0.375f, 1}, {0.3125f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.worldScale.x) + " " + std::to_string(c.rotation));
        auto* renderer = Quad("Photo", nullptr, c.worldScale);
        renderer->GetMaterial()->SetMainTexture(std::make_shared<platform::Texture>(40, 30));
        WallPhoto::SetTextureScale(*renderer, 1.0f, c.rotation);
        auto material = renderer->GetMaterial();
        EXPECT_NEAR(material->GetTextureScale("_MainTex").x, c.scale.x, 1e-5f);
        EXPECT_NEAR(material->GetTextureScale("_MainTex").y, c.scale.y, 1e-5f);
        EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, c.offset.x, 1e-5f);
        EXPECT_NEAR(material->GetTextureOffset("_MainTex").y, c.offset.y, 1e-5f);
        // The factor is pi / 180, so a turn of 90 is expected in the material as about 1.5708.
        EXPECT_NEAR(material->GetFloat("_RotationDegrees"), c.rotation * 0.017453292519943295, 1e-6)
            << "radians under a degrees name";
    }
    // Angles are normalized before the comparison: -90 becomes 270, 450 becomes 90 and -180
    // becomes 180. 270.005 still counts because it lies within the 0.01 tolerance.
    for (auto [degrees, sideways] : std::vector<std::pair<float, bool>>{
             {-90, true}, {450, true}, {180, false}, {270.005f, true}, {0, false}, {-180, false}}) {
        EXPECT_EQ(WallPhoto::IsRotationSideways(degrees), sideways) << degrees;
    }
}

TEST_F(WallPhotoTest, ADownloadReplacesThePictureFitsItAndSizesTheCopy) {
    int successes = 0;
    WallPhoto::LoadPhotoIntoRenderer(
        "//127.0.0.1:" + std::to_string(server.Port()) + "/p.jpg", platform::Ref<platform::Renderer>(photo),
        1.0f, [&] { ++successes; }, platform::Ref<platform::Renderer>(copy), scenePicture, 0.0f);
    ASSERT_TRUE(StepUntil(device, [&] { return successes == 1; }));
    EXPECT_EQ(server.RequestsTo("/p.jpg").size(), 1u) << "\"//\" was requested as http:";
    std::shared_ptr<platform::Texture> first = photo->GetMaterial()->MainTexture();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 40);
    EXPECT_EQ(first->Format(), platform::TextureFormat::RGB565);
    EXPECT_TRUE(first->HasMipmaps());
    EXPECT_EQ(first->AnisoLevel(), 4);
    EXPECT_FALSE(scenePicture->IsDestroyed()) << "the scene picture is never freed";
    EXPECT_EQ(copy->GetMaterial()->MainTexture(), first);
    // The copy is not cropped: its texture scale stays at 1 and its own width takes up the
    // picture's shape, here 4/3 x 0.5, about 0.667.
    EXPECT_EQ(copy->GetMaterial()->GetTextureScale("_MainTex"), glm::vec2(1.0f));
    // (world y / world x of the frame) x (40 / 30) / aspect x the copy's own y scale.
    EXPECT_NEAR(copy->entity()->LocalScale().x, 1.0f * (40.0f / 30.0f) / 1.0f * 0.5f, 1e-5f);

    // No renderer for the copy is passed this time, so only the frame's picture is replaced.
    WallPhoto::LoadPhotoIntoRenderer(
        server.Url("/q.jpg"), platform::Ref<platform::Renderer>(photo), 1.0f, [&] { ++successes; }, {},
        scenePicture, 0.0f);
    ASSERT_TRUE(StepUntil(device, [&] { return successes == 2; }));
    // `first` still holds a reference here, so the texture must have been destroyed explicitly and
    // not by losing its last owner.
    EXPECT_TRUE(first->IsDestroyed()) << "the replaced download is freed at once";
}

TEST_F(WallPhotoTest, TheSamePhotoChangesNothingAndAFailedOneIsTriedAgain) {
    frame->SetupForPhoto(nullptr, {}, 90.0f);
    EXPECT_FALSE(frame->m_PhotoSet);
    FamilyPhotoData first = Photo("/p.jpg");
    frame->SetupForPhoto(&first, {}, 0.0f);
    Settle();
    // Only the rotation differs from the call before. Sameness is judged by the address, so
    // neither a second request nor a turn may follow.
    frame->SetupForPhoto(&first, {}, 90.0f);
    Settle();
    EXPECT_EQ(server.RequestsTo("/p.jpg").size(), 1u);
    EXPECT_EQ(frame->m_Rotation, 0.0f) << "the same address with another rotation changes nothing";
    std::shared_ptr<platform::Texture> shown = frame->CurrentTexture();

    FamilyPhotoData missing = Photo("/missing.jpg");
    frame->SetupForPhoto(&missing, {}, 0.0f);
    Settle();
    EXPECT_EQ(frame->CurrentTexture(), shown) << "the frame keeps its picture";
    EXPECT_EQ(frame->m_AssociatedPhoto->PhotoUrl, first.PhotoUrl) << "the failed photo is not taken as shown";
    // After the failure m_AssociatedPhoto still names the first photo, so this address does not
    // count as already shown and is requested again.
    frame->SetupForPhoto(&missing, {}, 0.0f);
    Settle();
    EXPECT_EQ(server.RequestsTo("/missing.jpg").size(), 2u) << "the next drawing tries again";

    frame->SetOriginalTexture();
    EXPECT_EQ(frame->CurrentTexture(), scenePicture);
    EXPECT_FALSE(frame->m_AssociatedPhoto);
    // The expected value is the scale set in the fixture before the frame woke, not the size the
    // copy was given for a download.
    EXPECT_EQ(copy->entity()->LocalScale(), glm::vec3(0.5f, 0.5f, 1.0f)) << "the copy's scale from wake";
}

// The server answers with status 200, so the download itself succeeds and it is the decoding of
// 12000 x 12000, or 144 million pixels, that is refused. The single request shows that the picture
// was really fetched.
TEST_F(WallPhotoTest, APictureOverTheDecodingBudgetLeavesTheFramesDefaultPicture) {
    const std::vector<uint8_t> huge = platform::testing::ZeroGreyPng(12000, 12000);
    server.Route("GET", "/huge.png", CannedAnswer{200, std::string(huge.begin(), huge.end()), "image/png"});
    FamilyPhotoData big = Photo("/huge.png");
    frame->SetupForPhoto(&big, {}, 0.0f);
    Settle();
    EXPECT_EQ(server.RequestsTo("/huge.png").size(), 1u);
    EXPECT_EQ(frame->CurrentTexture(), scenePicture);
}

TEST_F(WallPhotoTest, ClicksAndHoversActOutsideATutorialAndAtItsPhotoStageOnly) {
    Entity* glow = Quad("Glow", frame->entity())->entity();
    auto* hover = frame->entity()->AddComponent<PhotoHover>();
    device.Step(0.02);
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_NEAR(glow->GetComponent<platform::MeshRenderer>()->GetMaterial()->GetColor("_Color").a, 0.8f,
                1e-6f);
    struct Case {
        const char* name;
        bool playing;
        int32_t tutorial;
        int32_t stage;
        bool acts;
    };
    // The last row keeps stage 5 but changes the tutorial, which shows that the stage alone is not
    // enough; the third row keeps the tutorial and changes the stage.
    const Case cases[] = {{"no tutorial", false, -1, -1, true},
                          {"controls tutorial at the photo stage", true, 0, 5, true},
                          {"controls tutorial at stage 4", true, 0, 4, false},
                          {"guided tour", true, 1, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.tutorial->playing = c.playing;
        fakes.tutorial->index = c.tutorial;
        stages->stage = c.stage;
        int clicks = 0;
        // The handler captures this round's counter by reference, so each round has to install a
        // new one before it clicks.
        frame->m_OnClick = [&](WallPhotoFrame& clicked) {
            EXPECT_EQ(&clicked, frame);
            ++clicks;
        };
        platform::events::PointerEventData pointer;
        frame->OnPointerClick(pointer);
        hover->OnPointerEnter(pointer);
        EXPECT_EQ(clicks, c.acts ? 1 : 0);
        EXPECT_EQ(glow->ActiveSelf(), c.acts);
        // Leaving must hide the glow in every row, including those where entering did not show it.
        hover->OnPointerExit(pointer);
        EXPECT_FALSE(glow->ActiveSelf());
    }
}

TEST(PhotoCaptureTest, ScreenshotsHideTheInterfaceAndRunOneAfterTheOther) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    auto hider = std::make_shared<FakeHider>();
    Seam<HideUiView>::Set(hider);
    Entity* cameraObject = Entity::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<platform::Camera>()->SetScreenSize(320, 240);
    auto* capture = Entity::Create("Capture")->AddComponent<PhotoCaptureUtils>();
    std::vector<std::string> done;
    std::vector<size_t> hiderCallsAtDone;
    // Runs once for each finished screenshot. The path is stored before the checks because a
    // failing ASSERT leaves just this lambda; the wait for two entries in `done` can then still
    // end.
    auto record = [&](const std::string& path, std::shared_ptr<platform::Texture> texture,
                      const std::vector<uint8_t>& png) {
        done.push_back(path);
        // A screenshot adds one hide and one show, so the count is 2 at the first callback and 4
        // at the second if the interface is back before each.
        hiderCallsAtDone.push_back(hider->calls.size());
        EXPECT_FALSE(capture->TakingScreenshot());
        auto picture = platform::media::ImageCodec::Decode(png);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, texture->Width());
        auto fromFile = platform::ReadFile(path);
        ASSERT_TRUE(fromFile);
        EXPECT_EQ(fromFile->size(), png.size());
    };
    // Both routines are started before the device is stepped. The first runs far enough at once to
    // hide the interface, while the second must not touch it yet, hence the single `true` checked
    // below.
    capture->StartRoutine(capture->TakeScreenshot("first", 100, 80, 0, 0, record));
    capture->StartRoutine(capture->TakeScreenshot("second", 64, 48, 0, 0, record));
    EXPECT_EQ(hider->calls, std::vector<bool>{true}) << "the second waits for the first";
    ASSERT_TRUE(StepUntil(device, [&] { return done.size() == 2; }));
    EXPECT_EQ(hider->calls, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(hiderCallsAtDone, (std::vector<size_t>{2, 4})) << "shown again before each callback";
    ASSERT_EQ(done.size(), 2u);
    EXPECT_NE(done[0].find("first.png"), std::string::npos);
    // Decoding the saved file checks that the second picture has its own size and not the first
    // one's 100 x 80.
    auto second = DecodeText(platform::ReadFile(done[1]).value_or(""));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->width, 64);
    EXPECT_EQ(second->height, 48);
}

}  // namespace
}  // namespace tessel
