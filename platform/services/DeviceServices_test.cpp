/*
 * Checks the simulated device services, which are fetched for the current device, so a device has
 * to exist first. The tests script an answer or perform an action, then read back the recorded
 * state or the captured log. One test instead sends messages to an entity by name, with a small
 * component as the receiver. Where separate devices or the end of a run matter, the calls go
 * through Device::Run.
 */
#include "platform/services/DeviceServices.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/services/NamedMessages.h"
#include "platform/testing/LogCapture.h"

namespace platform::services {
namespace {

// Records the two permission callbacks as "method(argument)". Returning false for other names
// marks the message as not handled, and the sender is expected to pass that result on.
class PermissionHelper : public Behaviour, public MessageReceiver {
public:
    std::vector<std::string> received;
    bool ReceiveMessage(const std::string& method, const std::string& argument) override {
        if (method != "PermissionRequestSuccess" && method != "PermissionRequestFailure") {
            return false;
        }
        received.push_back(method + "(" + argument + ")");
        return true;
    }
};

TEST(DeviceServicesTest, PermissionAdapterAnswersAsScriptedAndRecordsRequests) {
    Device device;
    RuntimePermissions& permissions = RuntimePermissions::Current();
    // An untouched permission has no answer to check, although requesting it is granted by
    // default.
    EXPECT_EQ(permissions.Check("android.permission.CAMERA"), PermissionResult::NoAnswer);
    EXPECT_EQ(permissions.Request("android.permission.CAMERA"), PermissionResult::Granted);
    permissions.SetRequestResult("android.permission.RECORD_AUDIO", PermissionResult::Denied);
    // The check is scripted as well, so the Denied read below comes from this entry and not from
    // the remembered request.
    permissions.SetCheckResult("android.permission.RECORD_AUDIO", PermissionResult::Denied);
    EXPECT_EQ(permissions.Request("android.permission.RECORD_AUDIO"), PermissionResult::Denied);
    EXPECT_EQ(permissions.Check("android.permission.RECORD_AUDIO"), PermissionResult::Denied);
    permissions.OpenSettings();
    // Requests are listed in call order whatever they were answered, and the checks in between
    // leave no trace here.
    EXPECT_EQ(permissions.RequestsMade(),
              (std::vector<std::string>{"android.permission.CAMERA", "android.permission.RECORD_AUDIO"}));
    EXPECT_EQ(permissions.SettingsOpenedCount(), 1);
}

TEST(DeviceServicesTest, PermissionChecksAnswerWhatTheLastRequestAnsweredUnlessScripted) {
    Device device;
    RuntimePermissions& permissions = RuntimePermissions::Current();
    permissions.Request("android.permission.CAMERA");
    EXPECT_EQ(permissions.Check("android.permission.CAMERA"), PermissionResult::Granted);

    // Scripting a request does not change what a check says; the new answer counts once the
    // request has been made.
    permissions.SetRequestResult("android.permission.CAMERA", PermissionResult::Denied);
    permissions.Request("android.permission.CAMERA");
    EXPECT_EQ(permissions.Check("android.permission.CAMERA"), PermissionResult::Denied);

    // A request the user dismissed answers nothing and leaves the last answer standing.
    permissions.SetRequestResult("android.permission.CAMERA", PermissionResult::NoAnswer);
    permissions.Request("android.permission.CAMERA");
    EXPECT_EQ(permissions.Check("android.permission.CAMERA"), PermissionResult::Denied);

    // A scripted NoAnswer hides the remembered Denied, because scripted checks are looked up
    // first. RECORD_AUDIO was neither requested nor scripted on this device, so it has no answer
    // either.
    permissions.SetCheckResult("android.permission.CAMERA", PermissionResult::NoAnswer);
    EXPECT_EQ(permissions.Check("android.permission.CAMERA"), PermissionResult::NoAnswer);
    EXPECT_EQ(permissions.Check("android.permission.RECORD_AUDIO"), PermissionResult::NoAnswer);
}

TEST(DeviceServicesTest, MessagesByNameReachLiveObjectsAndAreDroppedForGoneOnes) {
    Device device;
    Entity* entity = Entity::Create("PermissionsHelperPlugin");
    auto* helper = entity->AddComponent<PermissionHelper>();
    device.Step(1.0 / 72.0);

    EXPECT_TRUE(SendMessageToObject("PermissionsHelperPlugin", "PermissionRequestSuccess", "0"));
    // The object exists but its receiver turns this name down, so the send fails and nothing is
    // added to the received list.
    EXPECT_FALSE(SendMessageToObject("PermissionsHelperPlugin", "NoSuchEntryPoint", "0"));
    EXPECT_EQ(helper->received, std::vector<std::string>{"PermissionRequestSuccess(0)"});

    // The name must stop resolving right away, without another step. The helper pointer must not
    // be used from here on, as its component goes with the entity.
    DestroyImmediate(entity);
    EXPECT_FALSE(SendMessageToObject("PermissionsHelperPlugin", "PermissionRequestFailure", "1"));
}

TEST(DeviceServicesTest, EachDeviceHasItsOwnIntentIdentityAndLaunches) {
    testing::LogCapture log;
    Device first;
    Device second;
    // With two devices alive, Run decides which of them Current() means inside the lambda.
    first.Run([] {
        LaunchIntent::Current().SetStringExtra("extraData", R"({"SenderAppId":"1"})");
        DeviceIdentity::Current().serialNumber = "FIRST";
        AppLauncher::Current().LaunchApp("42", "com.example.partner", R"({"ExtraData":"x"})");
        AppLauncher::Current().LogFullContent(LaunchIntent::Current());
    });
    second.Run([] {
        EXPECT_FALSE(LaunchIntent::Current().StringExtra("extraData").has_value());
        EXPECT_FALSE(LaunchIntent::Current().DataString().has_value());
        EXPECT_NE(DeviceIdentity::Current().serialNumber, "FIRST");
        EXPECT_TRUE(AppLauncher::Current().Launches().empty());
    });
    // Returning to the first device shows that its records outlast a single Run and were not
    // touched by the second.
    first.Run([] {
        ASSERT_EQ(AppLauncher::Current().Launches().size(), 1u);
        EXPECT_EQ(AppLauncher::Current().Launches()[0].packageName, "com.example.partner");
        EXPECT_EQ(AppLauncher::Current().IntentsLogged(), 1);
    });
    EXPECT_TRUE(log.Contains("Intent extra extraData: {\"SenderAppId\":\"1\"}"));
}

TEST(DeviceServicesTest, SystemActionsAreRecordedAndQuitEndsTheRun) {
    Device device;
    device.Run([] {
        SystemActions::Current().OpenWifiSettings();
        SystemActions::Current().OpenUrl("https://example.org/help");
        SystemActions::Current().Quit();
    });
    device.Run([] {
        EXPECT_EQ(SystemActions::Current().WifiSettingsOpenedCount(), 1);
        EXPECT_EQ(SystemActions::Current().OpenedUrls(),
                  std::vector<std::string>{"https://example.org/help"});
    });
    // The quit call reaches the device as a request that can be read outside Run.
    EXPECT_TRUE(device.QuitRequested());
}

}  // namespace
}  // namespace platform::services

namespace platform::services {
namespace {

TEST(DeviceServicesTest, TheLauncherRefusesAPackageItWasToldToAndRecordsOnlyWhatItLaunched) {
    testing::LogCapture log;
    Device device;
    device.Run([] {
        AppLauncher& launcher = AppLauncher::Current();
        // Refusal goes by package name; the app id plays no part in it and only appears in the log
        // and the launch record.
        launcher.RefusePackage("com.example.missing");
        EXPECT_FALSE(launcher.LaunchApp("7", "com.example.missing", "{}"));
        EXPECT_TRUE(launcher.LaunchApp("8", "com.example.partner", R"({"ExtraData":"x"})"));
        // The refused launch leaves no record, so the one entry must be app 8. The assertion also
        // guards the index access that follows.
        ASSERT_EQ(launcher.Launches().size(), 1u);
        EXPECT_EQ(launcher.Launches()[0].appId, "8");
    });
    // Both outcomes are logged, each in its own wording, so a refused launch can still be traced
    // although it is not recorded.
    EXPECT_TRUE(log.Contains("The device cannot launch com.example.missing (7)"));
    EXPECT_TRUE(log.Contains(R"(Launching com.example.partner (8) with extra data {"ExtraData":"x"})"));
}

}  // namespace
}  // namespace platform::services
