#include "app/deeplinks/OculusDeepLinkController.h"

#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/services/DeviceServices.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using platform::headsetplatform::PlatformClient;
using platform::headsetplatform::PlatformService;

// One signed-in headset with the platform route in its scene.
struct PlatformRouteTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::testing::LogCapture log;
    std::vector<std::string> answers;

    PlatformRouteTest() {
        AppConfig::SetProcessOverrides({{"platform.appId", "777"}});
        PlatformService& service = PlatformService::Shared();
        service.Reset();
        platform::headsetplatform::PlatformUser user;
        user.id = 5;
        user.userName = "tessel.user";
        service.AddUser(user);
        PlatformClient::Current().Initialize("777");
        PlatformClient::Current().SignIn(5);
        platform::Entity::Create("OculusDeepLinkController")->AddComponent<OculusDeepLinkController>();
    }
    ~PlatformRouteTest() override { AppConfig::SetProcessOverrides({}); }

    void Launch() {
        Seam<OculusDeepLinkView>::Get().DeepLinkToApplication(
            4242, "com.example.unused", "level=2", "room-7",
            [this](const std::string& error) { answers.push_back("error " + error); },
            [this](const std::string& result) { answers.push_back("ok " + result); });
    }
};

TEST_F(PlatformRouteTest, TheLaunchCarriesThePayloadAndASuccessKeepsTheFlag) {
    Launch();
    EXPECT_TRUE(Seam<OculusDeepLinkView>::Get().LaunchingOtherApp());
    device.StepFrames(2);
    const auto& launches = PlatformService::Shared().AppLaunches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].appId, 4242u);
    EXPECT_EQ(launches[0].deeplinkMessage,
              R"({"SenderAppId":"777","MultiplayerRoomId":"room-7","ExtraData":"level=2"})");
    EXPECT_EQ(answers, std::vector<std::string>{"ok "});
    EXPECT_TRUE(*OculusDeepLinkController::LaunchingOtherApp);
    EXPECT_TRUE(log.Contains("Deep Link Setting up options"));
    EXPECT_TRUE(log.Contains("Deep Link Launching"));
    EXPECT_TRUE(log.Contains("Deep Link Success"));
    EXPECT_TRUE(platform::services::AppLauncher::Current().Launches().empty())
        << "the device's launcher is not asked";
}

TEST_F(PlatformRouteTest, ARefusedLaunchClearsTheFlagLogsAndCallsTheErrorCallback) {
    PlatformService::Shared().FailNext("LaunchOtherApp", "App not installed");
    Launch();
    device.StepFrames(2);
    EXPECT_TRUE(PlatformService::Shared().AppLaunches().empty());
    EXPECT_EQ(answers, std::vector<std::string>{"error App not installed"});
    EXPECT_FALSE(*OculusDeepLinkController::LaunchingOtherApp);
    EXPECT_TRUE(log.Contains("Error launching other app: App not installed"));
    EXPECT_FALSE(log.Contains("Deep Link Success"));
}

TEST_F(PlatformRouteTest, CallbacksMayBeLeftOutAndTheViewGoesWithTheController) {
    OculusDeepLinkController::DeepLinkToApplication(1, "", std::nullopt, std::nullopt);
    device.StepFrames(2);
    EXPECT_EQ(PlatformService::Shared().AppLaunches().back().deeplinkMessage, R"({"SenderAppId":"777"})");
    EXPECT_EQ(OculusDeepLinkController::GetAndroidDeviceID(),
              platform::services::DeviceIdentity::Current().serialNumber);

    platform::Destroy(platform::FindFirst<OculusDeepLinkController>()->entity());
    device.StepFrames(1);
    EXPECT_FALSE(Seam<OculusDeepLinkView>::IsInstalled());
}

}  // namespace
}  // namespace tessel
