/*
 * Runs photos on a device with temporary storage and checks when they take their URL, how a
 * missing entry is logged and that local-files mode loads nothing. The fixture's constructor
 * chooses the mode, because the marker file is written before the device is built. The tests then
 * add photos, set the video table and advance the clock past the 0.1 s retry interval.
 */
#include "content/browser/ContentPhoto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/BuildManager.h"
#include "content/catalogue/PlatformContentController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

class ContentPhotoTest : public ::testing::Test {
protected:
    ContentPhotoTest() : ContentPhotoTest(false) {}
    // The shared storage holds the local-files marker when `localFiles`.
    explicit ContentPhotoTest(bool localFiles) : device(Storage(localFiles)), scope(&device) {}
    platform::Device::Options Storage(bool localFiles) {
        std::filesystem::create_directories(storage / "MIRT");
        if (localFiles) {
            std::ofstream(storage / "MIRT/uselocal.txt") << "{}";
        }
        platform::Device::Options options;
        options.sharedStorageDir = storage.Path();
        return options;
    }
    ContentPhoto* AddPhoto(const std::string& key, int32_t index) {
        platform::Entity* frame = platform::Entity::Create("Frame");
        auto* photo = frame->AddComponent<ContentPhoto>();
        photo->m_Renderer = frame->AddComponent<platform::MeshRenderer>();
        photo->m_ContentKey = key;
        photo->m_ContentIndex = index;
        return photo;
    }
    static void SetVideos() {
        auto video = std::make_shared<ApiVideo>();
        video->SetThumbnailPath("http://127.0.0.1:9/thumbs/reef.png");
        auto table = std::make_shared<VideoTable>();
        table->Add("Nature", {video});
        PlatformContentController::VrVideos = table;
    }

    // Has to stay ahead of device: members are initialised in declaration order, and Storage()
    // uses this directory while computing the device's options.
    platform::testing::TempDir storage;
    platform::Device device;
    platform::DeviceScope scope;
};

class LocalFilesContentPhotoTest : public ContentPhotoTest {
protected:
    LocalFilesContentPhotoTest() : ContentPhotoTest(true) {}
};

TEST_F(ContentPhotoTest, WaitsForTheCatalogueThenTakesTheThumbnailOfItsEntry) {
    // The key is lower case while the table says "Nature", so the lookup must ignore case.
    ContentPhoto* photo = AddPhoto("nature", 0);
    device.Advance(0.5);
    EXPECT_TRUE(photo->m_CurrentPhotoUrl.empty());
    SetVideos();
    device.Advance(0.2);
    EXPECT_EQ(photo->m_CurrentPhotoUrl, "http://127.0.0.1:9/thumbs/reef.png");
}

TEST_F(ContentPhotoTest, MissingKeyOrIndex_IsLoggedOnceAndNeverRetried) {
    SetVideos();
    platform::testing::LogCapture log;
    AddPhoto("Nature", 3);
    AddPhoto("Cities", 0);
    // Spans about ten retry intervals, so a check that was not cancelled would log more than once.
    device.Advance(1.0);
    EXPECT_EQ(log.Count("Content photo Frame: no VR video 3 in category \"Nature\""), 1);
    EXPECT_EQ(log.Count("Content photo Frame: no VR video 0 in category \"Cities\""), 1);
}

TEST_F(LocalFilesContentPhotoTest, IgnoresTheRaycastAndLoadsNothing) {
    // The table is there from the start, so an empty URL can only come from the local-files mode.
    SetVideos();
    ContentPhoto* photo = AddPhoto("Nature", 0);
    device.Advance(0.5);
    EXPECT_EQ(photo->entity()->Layer(), ContentPhoto::kIgnoreRaycastLayer);
    EXPECT_TRUE(photo->m_CurrentPhotoUrl.empty());
}

}  // namespace
}  // namespace tessel
