/*
 * A click passes through checks on file source, headset type, position and store id, in that
 * order, and any failure ends it. What passes becomes a launch request for RoomAppLauncher, which
 * reports back through the two callbacks.
 */
#include "home/globe/GlobeInteractions.h"

#include <optional>
#include <string>

#include "app/AppConfig.h"
#include "app/BuildManager.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "content/launch/RoomAppLauncher.h"
#include "home/objects/PhysicalInteractable.h"
#include "platform/log/Log.h"
#include "platform/text/NumberParse.h"

namespace tessel {

void GlobeInteractions::OnPointerClick(platform::events::PointerEventData& /*eventData*/) {
    LaunchTravelApp();
}

void GlobeInteractions::LaunchTravelApp() {
    const int32_t headset = PlatformController::HeadsetType();
    if (BuildManager::IsUsingLocalFiles() || headset == PhysicalInteractable::kQuestHeadset ||
        Seam<PositionControllerView>::Get().CurrentPosition() !=
            PositionControllerView::UserPosition::Travel) {
        return;
    }
    const std::string storeId = PhysicalInteractable::TravelAppStoreId(headset);
    // Text that is no number gives an empty optional, which is treated like an id of 0.
    const std::optional<uint64_t> appId = platform::text::TryParseUInt64(storeId);
    // Checked before fading: without an id for this headset nothing could start.
    if (!appId || *appId == 0) {
        platform::Log::Warning("The travel app has no store id for headset type " + std::to_string(headset));
        return;
    }
    RoomAppLauncher::Launch launch;
    launch.appId = *appId;
    launch.packageName = AppConfig::Current().GetString("travelApp.packageName");
    launch.eventDetails = kTravelAppName;
    launch.eventToken = kTravelAppToken;
    // Captures nothing, so it can still run after this component is gone.
    launch.onError = [](const std::string& message) {
        platform::Log::Error("Failed deep link: " + message);
        // The view has already faded out when a refusal arrives; without this step it would stay
        // dark.
        RoomAppLauncher::RecoverFromRefusal();
    };
    launch.onSuccess = [](const std::string& message) {
        platform::Log::Info("Launched deep link successfully: " + message);
    };
    RoomAppLauncher::Start(std::move(launch));
}

}  // namespace tessel
