#include "app/deeplinks/OculusDeepLinkController.h"

#include "app/deeplinks/DeepLinkData.h"
#include "platform/core/Device.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/log/Log.h"
#include "platform/services/DeviceServices.h"

namespace tessel {

struct OculusDeepLinkController::InstalledView : OculusDeepLinkView {
    void DeepLinkToApplication(uint64_t appId, const std::string& packageName,
                               const std::optional<std::string>& extraData,
                               const std::optional<std::string>& roomId, Callback onError,
                               Callback onSuccess) override {
        OculusDeepLinkController::DeepLinkToApplication(appId, packageName, extraData, roomId,
                                                        std::move(onError), std::move(onSuccess));
    }
    bool LaunchingOtherApp() const override { return *OculusDeepLinkController::LaunchingOtherApp; }
    void SetLaunchingOtherApp(bool launching) override {
        OculusDeepLinkController::LaunchingOtherApp = launching;
    }
    std::string GetAppIDFromConfig() const override { return OculusDeepLinkController::GetAppIDFromConfig(); }
};

void OculusDeepLinkController::Awake() {
    m_View = std::make_shared<InstalledView>();
    Seam<OculusDeepLinkView>::Set(m_Install, m_View);
}

void OculusDeepLinkController::DeepLinkToApplication(uint64_t appId, const std::string& /*packageName*/,
                                                     const std::optional<std::string>& extraData,
                                                     const std::optional<std::string>& roomId,
                                                     DeepLinkErrorDelegate onError,
                                                     DeepLinkSuccessDelegate onSuccess) {
    LaunchingOtherApp = true;
    const DeepLinkData payload = DeepLinkData::FromThisApp(extraData, roomId);
    platform::Log::Info("Deep Link Setting up options");
    const std::string message = payload.ToJsonText();
    platform::Log::Info("Deep Link Launching");
    using Answer = platform::headsetplatform::Message<std::string>;
    platform::headsetplatform::PlatformClient::Current().LaunchOtherApp(
        appId, message,
        [onError = std::move(onError), onSuccess = std::move(onSuccess)](const Answer& answer) {
            if (answer.IsError()) {
                const std::string& error = answer.GetError().message;
                platform::Log::Error("Error launching other app: " + error);
                LaunchingOtherApp = false;
                if (onError) {
                    onError(error);
                }
                return;
            }
            platform::Log::Info("Deep Link Success");
            if (onSuccess) {
                onSuccess(answer.Data());
            }
        });
}

std::string OculusDeepLinkController::GetAppIDFromConfig() {
    return AppIdFromConfig();
}

std::string OculusDeepLinkController::GetAndroidDeviceID() {
    return platform::services::DeviceIdentity::Current().serialNumber;
}

}  // namespace tessel
