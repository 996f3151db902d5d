/*
 * Runs the launch-test screen. Start fills the labels, hooks the buttons and shows the launch
 * payload; the buttons go out through NativeDeepLinkController. Pausing and resuming drive the
 * rest: a pause may start the streaming application, and a resume reads the payload again. The
 * shared LaunchingOtherApp flag tells a pause caused by a launch of its own from other pauses.
 */
#include "home/devtools/IntegrationController.h"

#include <optional>

#include "app/deeplinks/NativeDeepLinkController.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

// Skips a label that isn't set, so a screen may be wired up only in part.
void SetShown(platform::Ref<platform::ui::Text>& text, const std::string& shown) {
    if (platform::ui::Text* label = text.Get()) {
        label->SetText(shown);
    }
}

void OnClick(platform::Ref<platform::ui::Button>& button, IntegrationController* screen,
             void (IntegrationController::*action)()) {
    if (platform::ui::Button* pressed = button.Get()) {
        pressed->onClick.Add(screen, action);
    }
}

}  // namespace

// Any other package id counts as test two, so such a build launches test one.
bool IntegrationController::IsTestOne() const {
    return platform::Device::Current()->Application().packageId == kTestOnePackage;
}

void IntegrationController::Start() {
    SetShown(packageNameText, "Package Name: " + platform::Device::Current()->Application().packageId);
    if (platform::ui::Button* button = launchOtherButton.Get()) {
        // The label names the build that the button opens, not the one that is running.
        if (platform::ui::Text* label = button->entity()->GetComponentInChildren<platform::ui::Text>()) {
            label->SetText(IsTestOne() ? "Test Two" : "Test One");
        }
    }
    OnClick(launchOtherButton, this, &IntegrationController::LaunchOtherTestBuild);
    OnClick(streamingButton, this, &IntegrationController::LaunchStreamingApp);
    OnClick(streamingWithDataButton, this, &IntegrationController::LaunchStreamingAppWithData);
    ShowLaunchPayload();
}

// Replaces the whole text, so a payload shown earlier doesn't outlast a resume without one.
void IntegrationController::ShowLaunchPayload() {
    std::optional<DeepLinkData> payload = NativeDeepLinkController::GetIntentData();
    if (!payload) {
        SetShown(launchPayloadText, "Normal launch");
        return;
    }
    // A payload without a sender still counts as a launch and leaves the name blank.
    std::string shown = "Launched from: " + payload->SenderAppId.value_or("");
    if (payload->ExtraData) {
        shown += "\nExtra Data: " + *payload->ExtraData;
    }
    SetShown(launchPayloadText, shown);
}

void IntegrationController::LaunchOtherTestBuild() {
    const char* other = IsTestOne() ? kTestTwoPackage : kTestOnePackage;
    NativeDeepLinkController::DeepLinkToApplication(other, other, std::string(kTestExtraData), std::nullopt);
}

void IntegrationController::LaunchStreamingApp() {
    NativeDeepLinkController::DeepLinkToApplication(kStreamingAppPackage, kStreamingAppPackage, std::nullopt,
                                                    std::nullopt);
}

void IntegrationController::LaunchStreamingAppWithData() {
    NativeDeepLinkController::DeepLinkToApplication(kStreamingAppPackage, kStreamingAppPackage,
                                                    std::string(kTestExtraData), std::nullopt);
}

void IntegrationController::OnApplicationPause(bool paused) {
    if (paused) {
        // Hands over only if the headset is still worn and no launch is under way; otherwise
        // pressing a launch button would start the streaming application on top of the one chosen.
        if (platform::HeadsetRuntime::Current().IsUserPresent() &&
            !*NativeDeepLinkController::LaunchingOtherApp) {
            platform::Log::Info("Application pausing after " +
                                std::to_string(platform::Time::UnscaledTime()) + " seconds");
            LaunchStreamingApp();
        }
    } else {
        ShowLaunchPayload();
    }
    // Cleared last and on both paths, after the check above has read it, so one launch holds back
    // the hand-over for one pause only.
    NativeDeepLinkController::LaunchingOtherApp = false;
}

}  // namespace tessel
