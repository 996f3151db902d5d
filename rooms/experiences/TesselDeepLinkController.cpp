/*
 * Logs every launch request, then sends it down exactly one of two routes, chosen by a flag kept
 * per device. The platform route takes the numeric id and both callbacks, while the device route
 * takes the id as text.
 */
#include "rooms/experiences/TesselDeepLinkController.h"

#include "app/seams/AppSeams.h"

namespace tessel {

void TesselDeepLinkController::DeepLinkToApplication(uint64_t appId, const std::string& packageName,
                                                     const std::optional<std::string>& extraData,
                                                     const std::optional<std::string>& roomId,
                                                     Callback onError, Callback onSuccess) {
    // Logged before the route is chosen, so the entry appears whichever one is used.
    Seam<TesselLoggingView>::Get().LogMultiplayer("Deep linking to " + std::to_string(appId),
                                                  TesselLoggingView::LogLevel::Info);
    if (*UseOculus) {
        Seam<OculusDeepLinkView>::Get().DeepLinkToApplication(appId, packageName, extraData, roomId,
                                                              std::move(onError), std::move(onSuccess));
        return;
    }
    // The callbacks are dropped on this route, so a caller must not wait for either of them.
    Seam<NativeDeepLinkView>::Get().DeepLinkToApplication(std::to_string(appId), packageName, extraData,
                                                          roomId);
}

}  // namespace tessel
