/*
 * Runs the app's startup on a simulated device, from the loader scene to the home scene, and
 * checks both the state it ends in and the order of its log lines. Both tests go through
 * RunStartupRoad and differ in whether the shared storage holds the local-files marker. Keep cuts
 * the log down to the startup steps before it is compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ApplicationLoader.h"
#include "app/fades/FadingUiPanel.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/DeviceServices.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "scenes/AppScenes.h"

namespace tessel {
namespace {

// Keeps the lines in their order, repeats included. The `break` stops a line that matches two
// prefixes from being added twice; with no prefixes nothing is kept.
std::vector<std::string> Keep(const std::vector<std::string>& lines,
                              const std::vector<std::string>& prefixes) {
    std::vector<std::string> kept;
    for (const auto& line : lines) {
        for (const auto& prefix : prefixes) {
            if (line.starts_with(prefix)) {
                kept.push_back(line);
                break;
            }
        }
    }
    return kept;
}

void RunStartupRoad(bool localFiles, const std::vector<std::string>& expected) {
    platform::testing::TempDir shared("startup-shared");
    if (localFiles) {
        // Written before the device is made, so the file is there from the start of the run.
        shared.WriteFile("MIRT/uselocal.txt", R"({"Username": "demo"})");
    }
    platform::Device::Options options;
    options.sharedStorageDir = shared.Path();
    platform::Device device(options);
    // Set up before the first scene loads, so that the earliest startup lines are captured too.
    platform::testing::LogCapture capture;
    device.Run([] {
        RegisterAppScenes();
        platform::SceneManager::Current().LoadScene("Loader");
    });
    device.Advance(2.0);

    // A failed ASSERT leaves just this lambda, so the log checks after it still run and report.
    device.Run([] {
        EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), "Home");
        EXPECT_EQ(platform::SceneManager::Current().SceneCount(), 1) << "the loader scene was replaced";
        ASSERT_TRUE(MultiplayerPhotonOculusController::Instance());
        FadingUiPanel* roomFull = MultiplayerPhotonOculusController::Instance()->m_RoomFullPanel.Get();
        ASSERT_TRUE(roomFull);
        EXPECT_FALSE(roomFull->entity()->ActiveSelf()) << "hidden until the room is full";
        EXPECT_TRUE(*MultiplayerPhotonOculusController::IsOculusPlatformInitialized);
        EXPECT_EQ(platform::services::RuntimePermissions::Current().RequestsMade().size(), 3u);
    });
    // The whole lists are compared, so a missing, extra, repeated or misplaced step fails the
    // test.
    EXPECT_EQ(
        Keep(capture.Texts(), {"Requesting permission", "Headset platform", "Launch type", "Invite from",
                               "Local-files", "Avatar loaded", "Allowing scene activation"}),
        expected);
    EXPECT_EQ(capture.Count("Allowing scene activation"), 1);
}

TEST(StartupRoad, LoaderSceneBringsUpTheHomeSceneInLocalFilesMode) {
    RunStartupRoad(
        true, {"Requesting permission android.permission.RECORD_AUDIO",
               "Requesting permission android.permission.READ_EXTERNAL_STORAGE",
               "Requesting permission android.permission.WRITE_EXTERNAL_STORAGE",
               "Headset platform initialised", "Launch type is: Normal", "Invite from launch details is 0",
               "Local-files mode is on", "Avatar loaded", "Allowing scene activation"});
}

// The same steps without the local-files line; as the comparison is exact, this also proves that
// the mode stays off when the file is absent.
TEST(StartupRoad, LoaderSceneBringsUpTheHomeSceneOnline) {
    RunStartupRoad(false, {"Requesting permission android.permission.RECORD_AUDIO",
                           "Requesting permission android.permission.READ_EXTERNAL_STORAGE",
                           "Requesting permission android.permission.WRITE_EXTERNAL_STORAGE",
                           "Headset platform initialised", "Launch type is: Normal",
                           "Invite from launch details is 0", "Avatar loaded", "Allowing scene activation"});
}

}  // namespace
}  // namespace tessel
