/*
 * Tests the launch-test screen from the outside: it builds the labels and buttons, steps a frame
 * so that Start runs, and then clicks or sends pauses. The results are read from the label texts,
 * from the launcher's list of launches and from the captured log. Each test case has its own
 * device, so launches and intent data don't carry over.
 */
#include "home/devtools/IntegrationController.h"

#include <gtest/gtest.h>

#include <string>

#include "app/deeplinks/DeepLinkData.h"
#include "app/deeplinks/NativeDeepLinkController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/services/DeviceServices.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::services::AppLauncher;
using platform::services::LaunchIntent;

// Plain pointers to components on the entities that MakeScreen creates; the struct owns none of
// them.
struct IntegrationScreen {
    IntegrationController* controller;
    platform::ui::Text* package;
    platform::ui::Text* payload;
    platform::ui::Button* launch;
    platform::ui::Button* streaming;
};

IntegrationScreen MakeScreen() {
    platform::Entity* screen = platform::Entity::Create("Integration");
    auto text = [&](const char* name) {
        return platform::Entity::Create(name, screen)->AddComponent<platform::ui::Text>();
    };
    auto button = [&](const char* name) {
        platform::Entity* holder = platform::Entity::Create(name, screen);
        // Start looks for the label among the button's children, so the text sits on a child
        // entity.
        platform::Entity::Create("Label", holder)->AddComponent<platform::ui::Text>();
        return holder->AddComponent<platform::ui::Button>();
    };
    IntegrationScreen made{nullptr, text("Package"), text("Payload"), button("Launch"), button("Streaming")};
    // The references are filled in after the component is added but before the first frame, which
    // is when Start reads them. The button that streams with data stays unset, which Start
    // tolerates.
    made.controller = screen->AddComponent<IntegrationController>();
    made.controller->packageNameText = made.package;
    made.controller->launchPayloadText = made.payload;
    made.controller->launchOtherButton = made.launch;
    made.controller->streamingButton = made.streaming;
    return made;
}

// Calls the button's handler directly, with no pointer position or hit test; the launch is
// recorded by the time it returns.
void Click(platform::ui::Button* button) {
    platform::events::PointerEventData data;
    data.button = platform::events::InputButton::Left;
    button->OnPointerClick(data);
}

TEST(IntegrationControllerTest, EachTestBuildLaunchesTheOtherWithAPayloadAndShowsItsOwn) {
    struct Case {
        const char* package;
        const char* button;
        const char* other;
    };
    for (const Case& c :
         {Case{IntegrationController::kTestOnePackage, "Test Two", IntegrationController::kTestTwoPackage},
          Case{IntegrationController::kTestTwoPackage, "Test One", IntegrationController::kTestOnePackage}}) {
        SCOPED_TRACE(c.package);
        platform::Device::Options options;
        // Set before the device is built from the options, because the controller decides which
        // build it is from this id.
        options.application.packageId = c.package;
        platform::Device device(options);
        platform::DeviceScope scope(&device);
        IntegrationScreen screen = MakeScreen();
        // Start hooks the buttons in this frame; a click before it would launch nothing.
        device.StepFrames(1);
        EXPECT_EQ(screen.package->GetText(), std::string("Package Name: ") + c.package);
        EXPECT_EQ(screen.launch->entity()->GetComponentInChildren<platform::ui::Text>()->GetText(), c.button);
        EXPECT_EQ(screen.payload->GetText(), "Normal launch");

        Click(screen.launch);
        const auto& launches = AppLauncher::Current().Launches();
        ASSERT_EQ(launches.size(), 1u);
        EXPECT_EQ(launches[0].packageName, c.other);
        // The extra travels as serialized text, so it is parsed back and only the field under test
        // is compared.
        auto sent = DeepLinkData::Parse(launches[0].extraData);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->ExtraData, IntegrationController::kTestExtraData);
    }
}

TEST(IntegrationControllerTest, ShowsTheLaunchPayloadAndHandsOverToStreamingWhenPaused) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    DeepLinkData payload;
    payload.SenderAppId = "1234";
    payload.ExtraData = "hello";
    // Stored before the first frame, since Start reads the intent.
    LaunchIntent::Current().SetStringExtra(NativeDeepLinkController::kIntentExtra, payload.ToJsonText());
    IntegrationScreen screen = MakeScreen();
    device.StepFrames(1);
    EXPECT_EQ(screen.payload->GetText(), "Launched from: 1234\nExtra Data: hello");

    // This click also marks a launch as under way, which the next pause depends on.
    Click(screen.streaming);
    ASSERT_EQ(AppLauncher::Current().Launches().size(), 1u);
    EXPECT_EQ(AppLauncher::Current().Launches()[0].packageName, IntegrationController::kStreamingAppPackage);

    platform::testing::LogCapture log;
    device.SendPause(true);
    EXPECT_FALSE(log.ContainsPrefix("Application pausing after ")) << "a launch of ours is under way";
    EXPECT_FALSE(*NativeDeepLinkController::LaunchingOtherApp) << "cleared all the same";
    // Stands for a resume without a payload; left in place, the old one would be shown again.
    LaunchIntent::Current().Clear();
    device.SendPause(false);
    EXPECT_EQ(screen.payload->GetText(), "Normal launch") << "read again on resume";

    // The earlier pause cleared the flag, so the same call now takes the hand-over path.
    device.SendPause(true);
    EXPECT_TRUE(log.ContainsPrefix("Application pausing after "));
    // The first launch is the click above and the second comes from this pause; the suppressed
    // pause added none.
    EXPECT_EQ(AppLauncher::Current().Launches().size(), 2u) << "the streaming app takes over";
    // The hand-over is a launch too, yet the flag must not stay set and block the next pause.
    EXPECT_FALSE(*NativeDeepLinkController::LaunchingOtherApp);
}

}  // namespace
}  // namespace tessel
