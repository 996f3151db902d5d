#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/seams/AppSeams.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"

namespace tessel {

using DeepLinkErrorDelegate = std::function<void(const std::string& error)>;
using DeepLinkSuccessDelegate = std::function<void(const std::string& result)>;

// Launches another application through the headset platform, with the payload as the launch's
// deep-link message. While a controller exists it is what OculusDeepLinkView reaches.
class OculusDeepLinkController : public platform::Behaviour {
public:
    // Set when a launch starts; cleared when the platform refuses it, and by the home room's pause
    // handler once it has looked at it.
    static inline platform::PerDevice<bool> LaunchingOtherApp{false};

    // The package name is not used by this route. Either callback may be empty.
    static void DeepLinkToApplication(uint64_t appId, const std::string& packageName,
                                      const std::optional<std::string>& extraData,
                                      const std::optional<std::string>& roomId,
                                      DeepLinkErrorDelegate onError = {},
                                      DeepLinkSuccessDelegate onSuccess = {});
    static std::string GetAppIDFromConfig();
    static std::string GetAndroidDeviceID();

protected:
    void Awake() override;

private:
    struct InstalledView;

    std::shared_ptr<OculusDeepLinkView> m_View;
    SeamInstall<OculusDeepLinkView> m_Install{*this};
};

}  // namespace tessel
