/*
 * Turns a quit or a qualifying pause into a deep link to the home app, with the product name as
 * extra data. Both events meet in one helper, which builds the text and hands over to the general
 * deep link controller.
 */
#include "rooms/experiences/ReturnToTessel.h"

#include "app/AppConfig.h"
#include "app/deeplinks/NativeDeepLinkController.h"
#include "platform/core/Device.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/text/NumberParse.h"
#include "rooms/experiences/TesselDeepLinkController.h"

namespace tessel {

uint64_t ReturnToTessel::TesselGoAppId() {
    // An own id that does not parse becomes 0, which is then the fallback. With the setting "abc"
    // and an own id of 77 the result is 77.
    const uint64_t ownId = platform::text::TryParseUInt64(AppIdFromConfig()).value_or(0);
    return AppConfig::Current().GetUInt64("tessel.goAppId", ownId);
}

void ReturnToTessel::ReturnNow(const std::optional<std::string>& extraData,
                               const std::optional<std::string>& roomId) {
    TesselDeepLinkController::DeepLinkToApplication(TesselGoAppId(), TesselPackageName, extraData, roomId, {},
                                                    {});
}

void ReturnToTessel::ReturnWithProductName() {
    ReturnNow(kAppReturnPrefix + platform::Device::Current()->Application().productName, std::nullopt);
}

void ReturnToTessel::OnApplicationQuit() {
    ReturnWithProductName();
}

// A pause this app caused by launching another one is not the user leaving.
void ReturnToTessel::OnApplicationPause(bool paused) {
    // A resume arrives here with paused false and sends nothing.
    if (paused && platform::HeadsetRuntime::Current().IsUserPresent() &&
        !*NativeDeepLinkController::LaunchingOtherApp) {
        ReturnWithProductName();
    }
}

}  // namespace tessel
