/*
 * Runs the content section on a device whose shared storage is the bundled sample folder, and
 * checks what the local catalogue ends up holding. The test builds the device, adds the section
 * and steps two frames, then inspects the static catalogue tables, resolves each listed video and
 * thumbnail to an existing file, and finally writes one analytics event.
 */
#include "content/ContentSceneSection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/AnalyticsController.h"
#include "content/TesselApiController.h"
#include "content/catalogue/PlatformContentController.h"
#include "content/media/MediaPathGuard.h"
#include "platform/core/Device.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using Catalogue = PlatformContentController;

std::filesystem::path SampleDevice() {
    return std::filesystem::path(TESSEL_SOURCE_DIR) / "samples/device";
}

TEST(ContentSceneSectionTest, BundledSampleDeviceLoadsItsLocalCatalogueWithPlayableMedia) {
    platform::Device::Options options;
    options.sharedStorageDir = SampleDevice();
    platform::Device device(options);
    platform::DeviceScope scope(&device);
    // Capturing starts before the section is added, so the catalogue's load message is caught for
    // the check below.
    platform::testing::LogCapture log;
    AddContentSection();
    device.StepFrames(2);

    // The assertions end the test on a null table, because the lines after them dereference these
    // pointers.
    ASSERT_NE(*Catalogue::VrVideos, nullptr);
    ASSERT_NE(*Catalogue::CategorizedVideos, nullptr);
    ASSERT_NE(*Catalogue::Apps, nullptr);
    EXPECT_GE((*Catalogue::VrVideos)->size(), 2u);
    EXPECT_GE((*Catalogue::Apps)->size(), 2u);
    // Fewer than 4 means at most 3 entries: a video found in two listings must not be counted
    // twice.
    EXPECT_LT((*Catalogue::AllVideos)->size(), 3u + 1) << "the concert is listed twice but is one video";
    const auto& travel = *(*Catalogue::VrVideos)->Find("travel");
    EXPECT_EQ(travel.front()->Name(), "Swiss Alps");
    EXPECT_EQ(travel.back()->Name(), "Albuquerque Balloon Festival");
    EXPECT_TRUE(log.ContainsPrefix("Local catalogue loaded:"));

    for (const auto& table : {*Catalogue::VrVideos, *Catalogue::CategorizedVideos}) {
        for (const auto& [category, videos] : *table) {
            for (const auto& video : videos) {
                SCOPED_TRACE(video->Name());
                auto path = MediaPathGuard::ResolveForOpening(video->VideoPath());
                // An empty result must stop the test here, since the next line dereferences the
                // path.
                ASSERT_TRUE(path);
                EXPECT_TRUE(std::filesystem::exists(*path));
                auto thumb = MediaPathGuard::ResolveForOpening(video->ThumbnailPath());
                ASSERT_TRUE(thumb);
                EXPECT_TRUE(std::filesystem::exists(*thumb));
            }
        }
    }
    // Loading the catalogue must log no events of its own, so the single write below takes the
    // count from 0 to 1.
    EXPECT_EQ(AnalyticsController::Instance()->eventLog().size(), 0u);
    AnalyticsController::Instance()->WriteEvent(AnalyticsController::EventType::PlayVrVideo, "Swiss Alps",
                                                "vr-alps");
    EXPECT_EQ(AnalyticsController::Instance()->eventLog().size(), 1u) << "no session in local-files mode";
}

}  // namespace
}  // namespace tessel
