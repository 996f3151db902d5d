#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/deeplinks/DeepLinkData.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"

namespace platform::services {
class LaunchIntent;
}

namespace tessel {

// Launches another application through the device's own launcher, with the payload in the launch
// intent's text extra "extraData", and reads the intent this app was started with. While a
// controller exists it is what NativeDeepLinkView reaches.
class NativeDeepLinkController : public platform::Behaviour {
public:
    static constexpr const char* kIntentExtra = "extraData";
    // Packages that also want to know which headset launched them.
    static constexpr const char* kSerialAppendingPackage = "vrhealth";

    // Set when a launch starts. The device's launcher does not say when a launch fails later, so the
    // flag is cleared on the next resume, and at once when the launcher refuses the launch.
    static inline platform::PerDevice<bool> LaunchingOtherApp{false};

    // Binds the device-side helper and the current activity; made once, kept for the process.
    static void Initialize();
    static bool IsBound() { return *Bound; }

    static void DeepLinkToApplication(const std::string& appId, const std::string& packageName,
                                      const std::optional<std::string>& extraData,
                                      const std::optional<std::string>& roomId);
    static std::string GetAppIDFromConfig();
    static std::string GetAndroidDeviceID();

    // The payload of the launch intent; none without one or when it is not a payload.
    static std::optional<DeepLinkData> GetIntentData();
    // The launch intent's data string, unparsed.
    static std::optional<std::string> GetIntentDataString();
    static std::optional<std::string> GetIntentUri();
    static void LogIntent();
    // A text-returning method of the launch intent by name ("getStringExtra" with the extra's name,
    // "getDataString"); none when the method gives nothing or is not one the intent has.
    static std::optional<std::string> SafeCallStringMethod(const platform::services::LaunchIntent& intent,
                                                           const std::string& method,
                                                           const std::vector<std::string>& arguments);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    struct InstalledView;

    static inline platform::PerDevice<bool> Bound{false};
    static platform::services::LaunchIntent* BoundIntent();

    std::shared_ptr<NativeDeepLinkView> m_View;
    SeamInstall<NativeDeepLinkView> m_Install{*this};
};

}  // namespace tessel
