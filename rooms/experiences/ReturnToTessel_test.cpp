/*
 * Drives the return to the home app from the outside: lifecycle events and direct calls go in, and
 * a recording route or the device's launcher shows what came out. The fixture provides a current
 * device, a fixed home id of 1111 and an awake component. The same id then serves the launch
 * checks, which feed made-up launch details to the deep link helper.
 */
#include "rooms/experiences/ReturnToTessel.h"

#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "app/deeplinks/NativeDeepLinkController.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/services/DeviceServices.h"
#include "platform/testing/LogCapture.h"
#include "rooms/experiences/DeepLinkHelper.h"
#include "rooms/experiences/TesselDeepLinkController.h"
#include "rooms/testing/CallRecorder.h"

namespace tessel {
namespace {

using platform::headsetplatform::LaunchDetails;
using platform::headsetplatform::LaunchType;
using platform::headsetplatform::PlatformClient;

// Flattens each launch into one line, with "-" for an absent value, so a test can compare whole
// calls. The suffix appears if either callback was passed, so an exact match without it also
// proves that none was.
struct RecordingPlatformRoute : OculusDeepLinkView, testing::CallRecorder {
    void DeepLinkToApplication(uint64_t appId, const std::string& packageName,
                               const std::optional<std::string>& extraData,
                               const std::optional<std::string>& roomId, Callback onError,
                               Callback onSuccess) override {
        Record(std::to_string(appId) + " " + packageName + " " + extraData.value_or("-") + " " +
               roomId.value_or("-") + (onError || onSuccess ? " with callbacks" : ""));
    }
};

struct ReturnToTesselTest : ::testing::Test {
    platform::Device device;
    // Declared after the device, so it ends first and never refers to a destroyed one.
    platform::DeviceScope scope{&device};
    std::shared_ptr<RecordingPlatformRoute> route = std::make_shared<RecordingPlatformRoute>();

    ReturnToTesselTest() {
        // The overrides belong to the process rather than to the device, so the destructor has to
        // clear them or they would leak into later tests.
        AppConfig::SetProcessOverrides({{"tessel.goAppId", "1111"}});
        device.Application().productName = "Chess Club";
        Seam<OculusDeepLinkView>::Set(route);
        platform::Entity::Create("ReturnToTessel")->AddComponent<ReturnToTessel>();
        device.StepFrames(1);
    }
    ~ReturnToTesselTest() override { AppConfig::SetProcessOverrides({}); }
};

TEST_F(ReturnToTesselTest, OnlyAQuitOrAPauseWithTheUserPresentAndNoLaunchOfOurOwnReturnsHome) {
    enum class Event { Quit, PauseBegins, Resume };
    // A quit returns home whatever the other two flags say, as its second row shows. A pause needs
    // the user present and no launch under way, and a resume never returns.
    const struct {
        Event event;
        bool present;
        bool nativeLaunch;
        bool returns;
    } cases[] = {
        {Event::Quit, true, false, true},        {Event::Quit, false, true, true},
        {Event::PauseBegins, true, false, true}, {Event::PauseBegins, false, false, false},
        {Event::PauseBegins, true, true, false}, {Event::PauseBegins, false, true, false},
        {Event::Resume, true, false, false},     {Event::Resume, false, false, false},
        {Event::Resume, true, true, false},
    };
    // Reads as id, package, extra data and room; the final "-" is the room id, which a return by
    // quit or pause leaves absent.
    const std::string home = "1111 com.mirtinnovation.tessel AppReturn: Chess Club -";
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "event " << static_cast<int>(c.event) << " present " << c.present
                                          << " native launch " << c.nativeLaunch);
        // The recorder is shared by all rows, so calls from the previous one must go first.
        route->calls.clear();
        platform::HeadsetRuntime::Current().SetUserPresent(c.present);
        device.StepFrames(1);
        NativeDeepLinkController::LaunchingOtherApp = c.nativeLaunch;
        if (c.event == Event::Quit) {
            // A quit is answered once per device, so each quit case has its own.
            platform::Device quitting;
            // The new device shares nothing with the fixture's set-up, so it needs its own product
            // name, route and component before it quits. The route object is the same one, so the
            // call still lands in the list compared below.
            quitting.Run([&] {
                quitting.Application().productName = "Chess Club";
                Seam<OculusDeepLinkView>::Set(route);
                platform::Entity::Create("ReturnToTessel")->AddComponent<ReturnToTessel>();
                quitting.StepFrames(1);
                quitting.Quit();
            });
        } else {
            // Only quits are handled above, so false here stands for a resume.
            device.SendPause(c.event == Event::PauseBegins);
        }
        EXPECT_EQ(route->calls, c.returns ? std::vector<std::string>{home} : std::vector<std::string>{});
    }
}

// The first half goes through the platform route with both optional values given. The second
// switches the route off and expects the same id and package from the device's launcher.
TEST_F(ReturnToTesselTest, ReturnNowSendsTheHomeAppsIdAndPackageEvenOnTheNativeRoute) {
    ReturnToTessel::ReturnNow("from the chess table", "room-3");
    EXPECT_EQ(route->calls,
              std::vector<std::string>{"1111 com.mirtinnovation.tessel from the chess table room-3"});

    TesselDeepLinkController::UseOculus = false;
    platform::Entity::Create("NativeDeepLinkController")->AddComponent<NativeDeepLinkController>();
    // Passes neither extra data nor a room, so the payload expected below holds nothing but the
    // sender.
    DeepLinkHelper::ExitToTessel();
    const auto& launches = platform::services::AppLauncher::Current().Launches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].appId, "1111");
    EXPECT_EQ(launches[0].packageName, ReturnToTessel::TesselPackageName);
    // The sender is this app's own id, unlike the target id 1111 checked above.
    EXPECT_EQ(launches[0].extraData, R"({"SenderAppId":")" + AppIdFromConfig() + R"("})");
}

// Each row but the last breaks one condition: the launch type, the sender's id, its presence, or
// the message being readable at all. The last also carries an unknown field, which must not spoil
// the match.
TEST_F(ReturnToTesselTest, ALaunchCountsAsTheHomeAppsOnlyForADeepLinkFromItsId) {
    EXPECT_EQ(ReturnToTessel::TesselGoAppId(), 1111u);
    const struct {
        const char* name;
        LaunchType type;
        const char* message;
        bool fromHome;
    } cases[] = {
        {"normal launch", LaunchType::Normal, R"({"SenderAppId":"1111"})", false},
        {"another sender", LaunchType::Deeplink, R"({"SenderAppId":"2222"})", false},
        {"no sender", LaunchType::Deeplink, R"({"ExtraData":"x"})", false},
        {"not a payload", LaunchType::Deeplink, "garbage", false},
        {"the home app", LaunchType::Deeplink, R"({"SenderAppId":"1111","Other":1})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The details are read afresh on each check, so replacing them is enough to move to the
        // next row.
        PlatformClient::Current().SetLaunchDetails(LaunchDetails{c.type, 0, c.message});
        EXPECT_EQ(DeepLinkHelper::CheckForTesselLaunch(), c.fromHome);
    }
}

// Stands outside the fixture because it needs different overrides, set before its device is
// created. The text "abc" is no number, so the lookup falls back to the configured own id, 77.
TEST(ReturnToTesselSettingTest, ASettingThatIsNotAnIdFallsBackToThisAppsOwn) {
    AppConfig::SetProcessOverrides({{"tessel.goAppId", "abc"}, {"platform.appId", "77"}});
    platform::Device device;
    device.Run([] { EXPECT_EQ(ReturnToTessel::TesselGoAppId(), 77u); });
    AppConfig::SetProcessOverrides({});
}

TEST_F(ReturnToTesselTest, TheLaunchPayloadIsReadOnlyWhenLaunchedFromTheHomeAppAndABadOneIsLogged) {
    platform::testing::LogCapture log;
    PlatformClient::Current().SetLaunchDetails(
        LaunchDetails{LaunchType::Deeplink, 0, R"({"ExtraData":"go"})"});
    // The message is valid at this point, so only the unset flag can be the reason for an empty
    // answer.
    EXPECT_FALSE(DeepLinkHelper::GetDeepLinkData().has_value()) << "nothing set the flag";
    DeepLinkHelper::WasLaunchedFromTessel = true;
    auto data = DeepLinkHelper::GetDeepLinkData();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->ExtraData, "go");

    // Valid JSON but not an object, so it has to be refused as a payload. Parsing directly does
    // not depend on the flag.
    EXPECT_FALSE(
        DeepLinkHelper::ParseLaunchDetails(LaunchDetails{LaunchType::Deeplink, 0, "[]"}).has_value());
    const auto texts = log.Texts();
    // Exactly three lines, all from the bad message: neither the skipped read nor the successful
    // one logs anything.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Failed to parse deep link message. Printing Exception.");
    // The parser's wording is left open; it only has to say something.
    EXPECT_FALSE(texts[1].empty());
    EXPECT_EQ(texts[2], "Deep link message was []");
}

}  // namespace
}  // namespace tessel
