#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/AppConfig.h"
#include "platform/log/Log.h"

namespace tessel {

// Views of app-foundation controllers other parts of the app call (installed with Seam<T>::Set, see
// AppSeams.h). Each default answers as if the controller were absent, except where noted.

// The logging switches' controller (TesselLoggingController installs itself while it exists).
struct TesselLoggingView {
    // Callers pass it; it changes nothing in the output.
    enum class LogLevel : int32_t { Info = 0, Error = 1 };
    static constexpr const char* kMultiplayerPrefix = "[Multiplayer] ";

    virtual ~TesselLoggingView() = default;
    // Without the controller multiplayer lines are still written, so a room can be followed in the log.
    virtual void LogMultiplayer(const std::string& text, LogLevel level) {
        (void)level;
        platform::Log::Info(kMultiplayerPrefix + text);
    }
};

// The app's own headset-platform application id, which both launch routes send as the sender.
inline std::string AppIdFromConfig() {
    return AppConfig::Current().GetString("platform.appId", "0");
}

// Launching another application through the headset platform.
struct OculusDeepLinkView {
    using Callback = std::function<void(const std::string&)>;

    virtual ~OculusDeepLinkView() = default;
    // Extra data and room id may be absent (a launch that belongs to no room has no room id).
    virtual void DeepLinkToApplication(uint64_t appId, const std::string& packageName,
                                       const std::optional<std::string>& extraData,
                                       const std::optional<std::string>& roomId, Callback onError,
                                       Callback onSuccess) {
        (void)appId;
        (void)packageName;
        (void)extraData;
        (void)roomId;
        (void)onError;
        (void)onSuccess;
    }
    // Set while this route launches another application.
    virtual bool LaunchingOtherApp() const { return false; }
    virtual void SetLaunchingOtherApp(bool launching) { (void)launching; }
    virtual std::string GetAppIDFromConfig() const { return AppIdFromConfig(); }
};

// Launching another application through the device's own launcher, and reading the launch intent.
struct NativeDeepLinkView {
    virtual ~NativeDeepLinkView() = default;
    virtual void DeepLinkToApplication(const std::string& appId, const std::string& packageName,
                                       const std::optional<std::string>& extraData,
                                       const std::optional<std::string>& roomId) {
        (void)appId;
        (void)packageName;
        (void)extraData;
        (void)roomId;
    }
    // Set while this route launches another application.
    virtual bool LaunchingOtherApp() const { return false; }
    virtual void SetLaunchingOtherApp(bool launching) { (void)launching; }
    virtual std::string GetAppIDFromConfig() const { return AppIdFromConfig(); }
    virtual void LogIntent() {}
    virtual std::optional<std::string> GetIntentUri() const { return std::nullopt; }
};

// The internet-reachability watcher (VerifyConnectionController installs itself while it exists).
struct VerifyConnectionView {
    virtual ~VerifyConnectionView() = default;
    // True while reachability is pending verification or verified.
    virtual bool ReturnInternetStatus() const { return false; }
};

}  // namespace tessel
