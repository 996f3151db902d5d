/*
 * Runs the permission helper, the page built around it and the status lines against a simulated
 * device whose permission answers are scripted. Each test creates a Device and makes it current
 * before touching the helper, because the events and the scripted answers belong to the current
 * device. Results are collected by listeners on the helper's events and compared right after the
 * call, which works because delivery is synchronous. The last test covers AndroidPermissionCheck
 * on its own, with the SDK level set by hand.
 */
#include "app/permissions/PermissionsHelperPlugin.h"

#include <gtest/gtest.h>

#include "app/permissions/AndroidPermissionCheck.h"
#include "app/permissions/CollectivePermissionsStatus.h"
#include "app/permissions/LocationChecker.h"
#include "app/permissions/OneLinePermissionStatusUI.h"
#include "app/permissions/PermissionsHelperStatusUI.h"
#include "app/permissions/testing/PermissionsPage.h"
#include "platform/core/Device.h"
#include "platform/core/World.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Image.h"

namespace Brightwarp::Permissions {
namespace {

using platform::services::PermissionResult;
using platform::services::RuntimePermissions;
using testing::PermissionsPage;
using testing::ScriptCheck;

// These have to match the strings of DevicePermissionOf, because an answer is scripted under the
// permission's name.
constexpr const char* kCamera = "android.permission.CAMERA";
constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";

TEST(PermissionsHelperPluginTest, TheCollectiveStateDecidesTheButtonAndTheMessage) {
    struct Case {
        const char* name;
        std::vector<PermissionType> required;
        PermissionResult camera;
        PermissionResult microphone;
        CollectiveState state;
        std::string label;
        std::string message;
        // Also selects the expected outcome of the click: 1 means the settings open, 0 means the
        // authorized event is raised instead, except in the cases that are not clicked.
        int settingsPagesOnClick;
    };
    // A default-constructed page component supplies the expected messages, so the cases follow its
    // default texts without repeating them.
    const AllAtOncePermissionsUI texts;
    // One answer out of two gives SomeUnknown, while granted plus denied gives AllAsked, since
    // both then have an answer. The empty list and speech alone need nothing from the device and
    // count as authorized even with NoAnswer scripted.
    const std::vector<Case> cases = {
        {"empty list",
         {},
         PermissionResult::NoAnswer,
         PermissionResult::NoAnswer,
         CollectiveState::AllAuthorized,
         "Next",
         texts.AllDoneMessage,
         0},
        {"speech only",
         {PermissionType::BWSpeechRecognitionPermissions},
         PermissionResult::NoAnswer,
         PermissionResult::NoAnswer,
         CollectiveState::AllAuthorized,
         "Next",
         texts.AllDoneMessage,
         0},
        {"unanswered",
         {PermissionType::BWCameraPermissions, PermissionType::BWMicrophonePermissions},
         PermissionResult::NoAnswer,
         PermissionResult::NoAnswer,
         CollectiveState::AllUnknown,
         "Let's Go!",
         texts.NeedAuthMessage,
         0},
        {"one of two answered",
         {PermissionType::BWCameraPermissions, PermissionType::BWMicrophonePermissions},
         PermissionResult::Granted,
         PermissionResult::NoAnswer,
         CollectiveState::SomeUnknown,
         "Let's Go!",
         texts.NeedAuthMessage,
         0},
        {"granted and denied",
         {PermissionType::BWCameraPermissions, PermissionType::BWMicrophonePermissions},
         PermissionResult::Granted,
         PermissionResult::Denied,
         CollectiveState::AllAsked,
         "Go to Settings",
         texts.NeedSettingsMessage,
         1},
        {"all granted",
         {PermissionType::BWCameraPermissions, PermissionType::BWMicrophonePermissions},
         PermissionResult::Granted,
         PermissionResult::Granted,
         CollectiveState::AllAuthorized,
         "Next",
         texts.AllDoneMessage,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new device for each case starts the events, the scripted answers and the count of
        // opened settings pages afresh; the absolute counts below depend on that.
        platform::Device device;
        platform::DeviceScope scope(&device);
        // The answers are in place before the page is built, so its first frame already works from
        // them.
        ScriptCheck(kCamera, c.camera);
        ScriptCheck(kMicrophone, c.microphone);
        PermissionsPage page = PermissionsPage::Build(c.required);
        device.StepFrames(1);

        EXPECT_EQ(PermissionsHelperPlugin::Instance()->GetCollectiveState(), c.state);
        EXPECT_EQ(page.Label(), c.label);
        EXPECT_EQ(page.Message(), c.message);

        int authorized = 0;
        // Added after the first frame, so only an event raised by the click is counted.
        AllAtOncePermissionsButtonHandler::OnAllPermissionsAuthorized->Add([&authorized] { ++authorized; });
        // Cases with an unanswered permission are checked for their state and texts only; the
        // click is tried for AllAuthorized and AllAsked.
        if (c.state != CollectiveState::AllUnknown && c.state != CollectiveState::SomeUnknown) {
            testing::Click(page.button);
            EXPECT_EQ(RuntimePermissions::Current().SettingsOpenedCount(), c.settingsPagesOnClick);
            // For "granted and denied" the click opens one settings page and raises no event; for
            // "all granted" it opens none and raises one.
            EXPECT_EQ(authorized, c.settingsPagesOnClick == 0 ? 1 : 0);
        }
    }
}

TEST(PermissionsHelperPluginTest, InTheEditorTheCompletedButtonGoesOnInPlaceOfOpeningTheSettings) {
    platform::Device::Options options;
    // Must be set before the device is constructed from these options. A single denied camera
    // gives AllAsked, which opens the settings outside the editor; here the same click raises the
    // authorized event.
    options.application.isEditor = true;
    platform::Device device(options);
    platform::DeviceScope scope(&device);
    ScriptCheck(kCamera, PermissionResult::Denied);
    PermissionsPage page = PermissionsPage::Build({PermissionType::BWCameraPermissions});
    device.StepFrames(1);
    int authorized = 0;
    AllAtOncePermissionsButtonHandler::OnAllPermissionsAuthorized->Add([&authorized] { ++authorized; });

    testing::Click(page.button);

    EXPECT_EQ(RuntimePermissions::Current().SettingsOpenedCount(), 0);
    EXPECT_EQ(authorized, 1);
}

TEST(PermissionsHelperPluginTest, RequestsAnswerOnTheEntryPointOfWhatTheDeviceSaid) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    platform::testing::LogCapture log;
    PermissionsHelperPlugin* helper = PermissionsHelperPlugin::Instance();
    std::vector<std::pair<PermissionType, bool>> results;
    PermissionsHelperPlugin::OnPermissionStatusUpdated->Add(
        [&results](PermissionType type, bool success) { results.emplace_back(type, success); });
    // Only the microphone's request is given a result. The camera relies on the device's default,
    // which the expectations below show to be a grant.
    RuntimePermissions::Current().SetRequestResult(kMicrophone, PermissionResult::Denied);

    // Four requests lead to three results: the unknown type has no device permission, so no
    // message is sent for it. Speech succeeds without the device being asked.
    helper->RequestPermission(PermissionType::BWCameraPermissions);
    helper->RequestPermission(PermissionType::BWMicrophonePermissions);
    helper->RequestPermission(PermissionType::BWSpeechRecognitionPermissions);
    helper->RequestPermission(PermissionType::BWPermissionTypeUnknown);

    using P = PermissionType;
    // The comparison also fixes the order, which is that of the requests, because each result
    // arrives before the next request is made.
    EXPECT_EQ(results, (std::vector<std::pair<P, bool>>{{P::BWCameraPermissions, true},
                                                        {P::BWMicrophonePermissions, false},
                                                        {P::BWSpeechRecognitionPermissions, true}}));
    EXPECT_TRUE(log.Contains("Successfully requested permission: android.permission.CAMERA"));
    EXPECT_FALSE(log.Contains("Successfully requested permission: android.permission.RECORD_AUDIO"));
    EXPECT_TRUE(log.Contains("Got failure callback from native with: BWMicrophonePermissions"));
    // What the device answered is what a later check reads.
    EXPECT_EQ(helper->GetPermissionStatus(P::BWCameraPermissions),
              PermissionStatus::BWPermissionStatusAuthorized);
    EXPECT_EQ(helper->GetPermissionStatus(P::BWMicrophonePermissions),
              PermissionStatus::BWPermissionStatusDenied);
    // The 2 is the adapter's own code for a denied permission, logged before it is mapped to a
    // PermissionStatus.
    EXPECT_TRUE(log.Contains("Checking permission android.permission.RECORD_AUDIO: Result: 2"));
    EXPECT_EQ(helper->GetPermissionStatus(P::BWPermissionTypeUnknown),
              PermissionStatus::BWPermissionStatusUnknownPermission);
}

TEST(PermissionsHelperPluginTest, ResultMessagesReachOnlyALiveHelperAndUnreadableTypesAreUnknown) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    platform::testing::LogCapture log;
    PermissionsHelperPlugin* helper = PermissionsHelperPlugin::Instance();
    // Taken as a copy while the helper is alive, because it is used again after the object has
    // been destroyed.
    const std::string name = helper->entity()->Name();
    int results = 0;
    PermissionsHelperPlugin::OnPermissionStatusUpdated->Add([&results](PermissionType, bool) { ++results; });

    // "camera" is not a number, so ParseType yields the unknown type. The message still counts as
    // received and the event is still raised once.
    EXPECT_TRUE(platform::services::SendMessageToObject(name, "PermissionRequestSuccess", "camera"));
    EXPECT_TRUE(log.Contains("Got success callback from native with: BWPermissionTypeUnknown"));
    EXPECT_EQ(results, 1);

    // With the object gone, the send reports false and the count stays at 1, although "1" would be
    // a readable type.
    platform::DestroyImmediate(helper->entity());
    EXPECT_FALSE(platform::services::SendMessageToObject(name, "PermissionRequestFailure", "1"));
    EXPECT_EQ(results, 1);
}

TEST(PermissionsHelperPluginTest, LocationFailsOnThisPlatformUnlessItsStatusIsKnown) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    PermissionsHelperPlugin* helper = PermissionsHelperPlugin::Instance();
    std::vector<bool> results;
    PermissionsHelperPlugin::OnPermissionStatusUpdated->Add([&results](PermissionType type, bool success) {
        // Checked inside the listener, so it holds for both deliveries of this test.
        EXPECT_EQ(type, PermissionType::BWLocationWhileUsingPermissions);
        results.push_back(success);
    });

    // No answer is scripted for location yet, so its status is unknown and the request goes on to
    // the LocationChecker.
    helper->RequestLocationPermissions();
    EXPECT_EQ(results, std::vector<bool>{false}) << "no location services: the checker fails";
    EXPECT_NE(helper->entity()->GetComponentInChildren<LocationChecker>(), nullptr);

    // Now the status is known to be granted, so the helper answers by itself and true is added to
    // the earlier false.
    ScriptCheck("android.permission.ACCESS_FINE_LOCATION", PermissionResult::Granted);
    helper->RequestLocationPermissions();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST(PermissionsHelperPluginTest, StatusLinesHideOffTheirPlatformsAndTextsNameTheStatus) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    ScriptCheck(kCamera, PermissionResult::Denied);

    platform::Entity* iphoneOnly = platform::Entity::Create("IPhoneLine");
    // Kept inactive while the component is set up, so that OnEnable first runs with the platform
    // list in place. The row below is built the same way.
    iphoneOnly->SetActive(false);
    auto* line = iphoneOnly->AddComponent<OneLinePermissionStatusUI>();
    line->ApplicablePlatforms = {platform::OperatingSystem::IPhone};
    iphoneOnly->SetActive(true);
    // The simulated device is not an iPhone by default, so the line has switched its own object
    // off.
    EXPECT_FALSE(iphoneOnly->ActiveSelf());

    platform::Entity* row = platform::Entity::Create("CameraLine");
    row->SetActive(false);
    auto* cameraLine = row->AddComponent<OneLinePermissionStatusUI>();
    auto* symbol = platform::Entity::Create("Status", row)->AddComponent<platform::ui::Image>();
    auto* icon = platform::Entity::Create("Icon", row)->AddComponent<platform::ui::Image>();
    cameraLine->StatusSymbol = platform::Ref<platform::ui::Image>(symbol);
    cameraLine->Icon = platform::Ref<platform::ui::Image>(icon);
    // The only choice is for a denied permission and has no sprite, so the red tint is what shows
    // that it was picked.
    cameraLine->IconsForStatus = {
        {{PermissionStatus::BWPermissionStatusDenied}, nullptr, platform::Color::Red()}};
    auto* statusText = row->AddComponent<platform::ui::Text>();
    auto* status = row->AddComponent<PermissionsHelperStatusUI>();
    status->text = platform::Ref<platform::ui::Text>(statusText);
    row->SetActive(true);

    EXPECT_TRUE(row->ActiveSelf());
    EXPECT_TRUE(symbol->entity()->ActiveSelf());
    EXPECT_EQ(symbol->GetColor(), platform::Color::Red());
    // HideIconWhenStatusSet is true by default, so the plain icon gives way to the status symbol.
    EXPECT_FALSE(icon->entity()->ActiveSelf());
    EXPECT_EQ(statusText->GetText(), "BWCameraPermissions:\nBWPermissionStatusDenied");

    // No choice for a granted camera: the plain icon.
    ScriptCheck(kCamera, PermissionResult::Granted);
    // Scripting the answer alone notifies nobody. Calling the entry point with "0", the camera's
    // number, raises the event that makes the line and the text read the status again.
    PermissionsHelperPlugin::Instance()->PermissionRequestSuccess("0");
    EXPECT_FALSE(symbol->entity()->ActiveSelf());
    EXPECT_TRUE(icon->entity()->ActiveSelf());
    EXPECT_EQ(statusText->GetText(), "BWCameraPermissions:\nBWPermissionStatusAuthorized");
}

TEST(AndroidPermissionCheckTest, BelowLevel23EverythingIsGrantedFromThenOnTheActivityDecides) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    auto& identity = platform::services::DeviceIdentity::Current();
    // At level 22 the scripted denial has no effect, because Android grants permissions at install
    // time below 23. At 29 the same denial counts, until the answer is scripted anew.
    identity.sdkLevel = 22;
    ScriptCheck(kMicrophone, PermissionResult::Denied);
    EXPECT_TRUE(AndroidPermissionCheck::RuntimePermissionGranted(kMicrophone));

    identity.sdkLevel = 29;
    EXPECT_EQ(AndroidPermissionCheck::GetSDKLevel(), 29);
    EXPECT_FALSE(AndroidPermissionCheck::RuntimePermissionGranted(kMicrophone));
    ScriptCheck(kMicrophone, PermissionResult::Granted);
    EXPECT_TRUE(AndroidPermissionCheck::RuntimePermissionGranted(kMicrophone));
    // The activity answers 0 for a granted permission, as Android's PERMISSION_GRANTED does; this
    // is not the adapter's numbering.
    EXPECT_EQ(AndroidPermissionCheck::GetCurrentActivity().checkSelfPermission(kMicrophone), 0);
}

}  // namespace
}  // namespace Brightwarp::Permissions
