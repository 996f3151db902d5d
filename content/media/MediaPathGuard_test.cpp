/*
 * Runs the guard on a temporary device whose data and clip folders lie side by side, and checks
 * for each path whether it opens.
 */
#include "content/media/MediaPathGuard.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

TEST(MediaPathGuardTest, TheAppsOwnClipsOpenAndNeighboursOrParentSegmentsDoNot) {
    platform::testing::TempDir root("media-guard");
    platform::Device::Options options;
    options.dataDir = root.Path() / "data";
    options.streamingAssetsDir = root.Path() / "Clips";
    platform::Device device(options);
    platform::DeviceScope scope(&device);
    platform::testing::LogCapture log;
    const std::string clips = (root.Path() / "Clips").string();
    struct Case {
        std::string path;
        bool opens;
    };
    // The third path still begins with the clips folder as plain text, so the segment check is
    // what refuses it. The fourth opens through the persistent data folder instead.
    const Case cases[] = {
        {clips + "/Tour/CityBusTour.mp4", true},
        {clips + "X/Tour/CityBusTour.mp4", false},  // a folder that only begins like it
        {clips + "/../secret.mp4", false},
        {(root.Path() / "data" / "video.mp4").string(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(MediaPathGuard::ResolveForOpening(c.path).has_value(), c.opens);
    }
}

}  // namespace
}  // namespace tessel
