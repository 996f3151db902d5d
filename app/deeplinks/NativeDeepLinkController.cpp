/*
 * Launches other applications with a JSON payload and reads the intent that started this one. A
 * launch first raises a flag, then builds the payload and hands it to the device's launcher; a
 * refusal or the next resume lowers the flag. The intent readers share one entry point that binds
 * on first use, and the installed view forwards to the same static functions.
 */
#include "app/deeplinks/NativeDeepLinkController.h"

#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "platform/services/DeviceServices.h"

namespace tessel {

using platform::services::AppLauncher;
using platform::services::DeviceIdentity;
using platform::services::LaunchIntent;

// Keeps no state of its own: the flag read and written here is the controller's per-device one, so
// both routes see the same value.
struct NativeDeepLinkController::InstalledView : NativeDeepLinkView {
    void DeepLinkToApplication(const std::string& appId, const std::string& packageName,
                               const std::optional<std::string>& extraData,
                               const std::optional<std::string>& roomId) override {
        NativeDeepLinkController::DeepLinkToApplication(appId, packageName, extraData, roomId);
    }
    bool LaunchingOtherApp() const override { return *NativeDeepLinkController::LaunchingOtherApp; }
    void SetLaunchingOtherApp(bool launching) override {
        NativeDeepLinkController::LaunchingOtherApp = launching;
    }
    std::string GetAppIDFromConfig() const override { return NativeDeepLinkController::GetAppIDFromConfig(); }
    void LogIntent() override { NativeDeepLinkController::LogIntent(); }
    std::optional<std::string> GetIntentUri() const override {
        return NativeDeepLinkController::GetIntentUri();
    }
};

void NativeDeepLinkController::Awake() {
    m_View = std::make_shared<InstalledView>();
    // Installing through m_Install ties the view to this controller's lifetime.
    Seam<NativeDeepLinkView>::Set(m_Install, m_View);
}

void NativeDeepLinkController::OnApplicationPause(bool paused) {
    // Only a resume clears the flag. The pause that comes while the other application takes over
    // must leave it set.
    if (!paused) {
        LaunchingOtherApp = false;
    }
}

void NativeDeepLinkController::Initialize() {
    Bound = true;
}

// Lets the readers work without an earlier call to Initialize. The result is null when no device
// is current, so a caller must test it before use.
LaunchIntent* NativeDeepLinkController::BoundIntent() {
    if (!*Bound) {
        Initialize();
    }
    return platform::Device::Current() ? &LaunchIntent::Current() : nullptr;
}

void NativeDeepLinkController::DeepLinkToApplication(const std::string& appId, const std::string& packageName,
                                                     const std::optional<std::string>& extraData,
                                                     const std::optional<std::string>& roomId) {
    if (!*Bound) {
        Initialize();
    }
    // Raised before the launcher is called, so it already holds if the launch pauses this app; a
    // refusal takes it back below.
    LaunchingOtherApp = true;
    DeepLinkData payload = DeepLinkData::FromThisApp(extraData, roomId);
    // Matches anywhere in the name, so a longer package name containing this text qualifies too.
    if (packageName.find(kSerialAppendingPackage) != std::string::npos) {
        // The serial number follows a semicolon, and absent extra data counts as empty: "level=2"
        // with the serial "SER1" becomes "level=2;SER1", while no extra data gives ";SER1".
        payload.ExtraData = payload.ExtraData.value_or("") + ";" + GetAndroidDeviceID();
    }
    const std::string json = payload.ToJsonText();
    platform::Log::Info(json);
    platform::Log::Info("Launching app with data string " + json);
    if (!AppLauncher::Current().LaunchApp(appId, packageName, json)) {
        LaunchingOtherApp = false;
    }
}

std::string NativeDeepLinkController::GetAppIDFromConfig() {
    return AppIdFromConfig();
}

std::string NativeDeepLinkController::GetAndroidDeviceID() {
    return DeviceIdentity::Current().serialNumber;
}

std::optional<DeepLinkData> NativeDeepLinkController::GetIntentData() {
    LaunchIntent* intent = BoundIntent();
    if (!intent) {
        return std::nullopt;
    }
    std::optional<std::string> extra = SafeCallStringMethod(*intent, "getStringExtra", {kIntentExtra});
    if (!extra) {
        return std::nullopt;
    }
    // No error text is requested, so a caller cannot tell a missing extra from one that Parse
    // refuses; both give none.
    return DeepLinkData::Parse(*extra);
}

std::optional<std::string> NativeDeepLinkController::GetIntentDataString() {
    LaunchIntent* intent = BoundIntent();
    if (!intent) {
        return std::nullopt;
    }
    return SafeCallStringMethod(*intent, "getDataString", {});
}

std::optional<std::string> NativeDeepLinkController::GetIntentUri() {
    BoundIntent();
    return std::nullopt;
}

void NativeDeepLinkController::LogIntent() {
    LaunchIntent* intent = BoundIntent();
    if (!intent) {
        platform::Log::Error("Failed to log intent data");
        return;
    }
    AppLauncher::Current().LogFullContent(*intent);
}

std::optional<std::string> NativeDeepLinkController::SafeCallStringMethod(
    const LaunchIntent& intent, const std::string& method, const std::vector<std::string>& arguments) {
    // Name and argument count must both fit. A known name with the wrong number of arguments falls
    // through to the warning and gives none, just as an unknown name does.
    if (method == "getStringExtra" && arguments.size() == 1) {
        return intent.StringExtra(arguments.front());
    }
    if (method == "getDataString" && arguments.empty()) {
        return intent.DataString();
    }
    platform::Log::Warning("The launch intent has no text method " + method);
    return std::nullopt;
}

}  // namespace tessel
