#include "app/deeplinks/NativeDeepLinkController.h"

#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/services/DeviceServices.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using platform::services::AppLauncher;
using platform::services::LaunchIntent;

struct NativeRouteTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::testing::LogCapture log;

    NativeRouteTest() {
        AppConfig::SetProcessOverrides({{"platform.appId", "777"}});
        platform::services::DeviceIdentity::Current().serialNumber = "SER42";
        platform::Entity::Create("NativeDeepLinkController")->AddComponent<NativeDeepLinkController>();
    }
    ~NativeRouteTest() override { AppConfig::SetProcessOverrides({}); }
};

TEST_F(NativeRouteTest, AHealthPackageGetsTheSerialAfterItsExtraDataOthersGetTheirsUnchanged) {
    struct Case {
        const char* package;
        std::optional<std::string> extra;
        const char* json;
    };
    const Case cases[] = {
        {"com.partner.vrhealth.app", "level=2", R"({"SenderAppId":"777","ExtraData":"level=2;SER42"})"},
        {"com.partner.vrhealth.app", std::nullopt, R"({"SenderAppId":"777","ExtraData":";SER42"})"},
        {"com.partner.games", "level=2", R"({"SenderAppId":"777","ExtraData":"level=2"})"},
        {"com.partner.games", std::nullopt, R"({"SenderAppId":"777"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.package) + " " + c.extra.value_or("(none)"));
        Seam<NativeDeepLinkView>::Get().DeepLinkToApplication("31", c.package, c.extra, std::nullopt);
        const AppLauncher::Launch& launch = AppLauncher::Current().Launches().back();
        EXPECT_EQ(launch.appId, "31");
        EXPECT_EQ(launch.packageName, c.package);
        EXPECT_EQ(launch.extraData, c.json);
        EXPECT_TRUE(log.Contains(c.json));
        EXPECT_TRUE(log.Contains(std::string("Launching app with data string ") + c.json));
        EXPECT_TRUE(Seam<NativeDeepLinkView>::Get().LaunchingOtherApp());
    }
    EXPECT_EQ(AppLauncher::Current().Launches().size(), 4u);
    EXPECT_TRUE(NativeDeepLinkController::IsBound()) << "bound on first use";
}

TEST_F(NativeRouteTest, ARefusedLaunchClearsTheFlagAtOnceAndAResumeClearsItAfterAnother) {
    AppLauncher::Current().RefusePackage("com.partner.missing");
    NativeDeepLinkController::DeepLinkToApplication("31", "com.partner.missing", "x", std::nullopt);
    EXPECT_FALSE(*NativeDeepLinkController::LaunchingOtherApp);
    EXPECT_TRUE(AppLauncher::Current().Launches().empty());

    NativeDeepLinkController::DeepLinkToApplication("32", "com.partner.games", "x", std::nullopt);
    device.SendPause(true);
    EXPECT_TRUE(*NativeDeepLinkController::LaunchingOtherApp) << "the pause the launch causes still sees it";
    device.SendPause(false);
    EXPECT_FALSE(*NativeDeepLinkController::LaunchingOtherApp);
}

TEST_F(NativeRouteTest, TheIntentsPayloadIsReadOnlyWhenItIsOne) {
    EXPECT_FALSE(NativeDeepLinkController::GetIntentData().has_value()) << "no extra";
    EXPECT_FALSE(NativeDeepLinkController::GetIntentDataString().has_value());

    LaunchIntent::Current().SetStringExtra("extraData", "{not json");
    EXPECT_FALSE(NativeDeepLinkController::GetIntentData().has_value());
    LaunchIntent::Current().SetStringExtra("extraData", "[1]");
    EXPECT_FALSE(NativeDeepLinkController::GetIntentData().has_value());

    LaunchIntent::Current().SetStringExtra("extraData",
                                           R"({"SenderAppId":"9","ExtraData":"AppReturn: Chess"})");
    LaunchIntent::Current().SetDataString("tessel://home");
    auto data = NativeDeepLinkController::GetIntentData();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->SenderAppId, "9");
    EXPECT_EQ(data->ExtraData, "AppReturn: Chess");
    EXPECT_EQ(NativeDeepLinkController::GetIntentDataString(), "tessel://home");
    EXPECT_EQ(Seam<NativeDeepLinkView>::Get().GetIntentUri(), std::nullopt);

    Seam<NativeDeepLinkView>::Get().LogIntent();
    EXPECT_EQ(AppLauncher::Current().IntentsLogged(), 1);
    EXPECT_TRUE(log.Contains("Intent data: tessel://home"));
    EXPECT_EQ(NativeDeepLinkController::SafeCallStringMethod(LaunchIntent::Current(), "getAction", {}),
              std::nullopt);
}

}  // namespace
}  // namespace tessel
