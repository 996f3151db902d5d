#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/log/Log.h"

namespace tessel {

// Views of app-foundation controllers the shared room calls (installed with Seam<T>::Set, see
// AppSeams.h). Each default answers as if the controller were absent, except where noted.

// The logging switches' controller.
struct TesselLoggingView {
    // Callers pass it; it changes nothing in the output.
    enum class LogLevel : int32_t { Info = 0, Error = 1 };

    virtual ~TesselLoggingView() = default;
    // Without the controller multiplayer lines are still written, so a room can be followed in the log.
    virtual void LogMultiplayer(const std::string& text, LogLevel level) {
        (void)level;
        platform::Log::Info("[Multiplayer] " + text);
    }
};

// Launching another application through the headset platform.
struct OculusDeepLinkView {
    using Callback = std::function<void(const std::string&)>;

    virtual ~OculusDeepLinkView() = default;
    virtual void DeepLinkToApplication(uint64_t appId, const std::string& packageName,
                                       const std::string& extraData, const std::string& roomId,
                                       Callback onError, Callback onSuccess) {
        (void)appId;
        (void)packageName;
        (void)extraData;
        (void)roomId;
        (void)onError;
        (void)onSuccess;
    }
    // Set while another application is being launched.
    virtual bool LaunchingOtherApp() const { return false; }
    virtual void SetLaunchingOtherApp(bool launching) { (void)launching; }
};

// Launching another application through the device's own launcher.
struct NativeDeepLinkView {
    virtual ~NativeDeepLinkView() = default;
    virtual void DeepLinkToApplication(const std::string& appId, const std::string& packageName,
                                       const std::string& extraData, const std::string& roomId) {
        (void)appId;
        (void)packageName;
        (void)extraData;
        (void)roomId;
    }
};

// The internet-reachability verifier.
struct VerifyConnectionView {
    virtual ~VerifyConnectionView() = default;
    // True while reachability is pending verification or verified.
    virtual bool ReturnInternetStatus() const { return false; }
};

}  // namespace tessel
