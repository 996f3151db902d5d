/*
 * Start does everything after the fade in one callback, and RecoverFromRefusal undoes its flags
 * and its fade. The launcher does not recover by itself: the caller's onError has to ask for it.
 */
#include "content/launch/RoomAppLauncher.h"

#include <memory>

#include "app/AnalyticsController.h"
#include "app/fades/Fader.h"
#include "app/seams/AppSeams.h"
#include "content/launch/SceneController.h"
#include "platform/text/EnumNames.h"

namespace tessel {

void RoomAppLauncher::Start(Launch launch, std::function<void()> whenBlack) {
    // Shared, because std::function needs a copyable callback; it also lets the const lambda move
    // the two handlers out.
    auto pending = std::make_shared<Launch>(std::move(launch));
    Fader::FadeOutAll(
        [pending, whenBlack = std::move(whenBlack)] {
            if (whenBlack) {
                whenBlack();
            }
            SceneController::LoadingOtherApp = true;
            Seam<PositionControllerView>::Get().SetLoadingOtherApp(true);
            // Read once the room is black, so a room joined or left during the fade is taken into
            // account.
            const std::optional<std::string> roomName =
                Seam<MultiplayerControllerView>::Get().SharedRoomName();
            Seam<OculusDeepLinkView>::Get().DeepLinkToApplication(
                pending->appId, pending->packageName, pending->extraData, roomName,
                std::move(pending->onError), std::move(pending->onSuccess));
            Seam<AnalyticsView>::Get().WriteEvent(
                platform::EnumToString(AnalyticsController::EventType::LaunchedThirdPartyApp),
                pending->eventDetails, pending->eventToken);
        },
        false);
}

void RoomAppLauncher::RecoverFromRefusal() {
    SceneController::LoadingOtherApp = false;
    Seam<PositionControllerView>::Get().SetLoadingOtherApp(false);
    Fader::FadeInAll({}, false);
}

}  // namespace tessel
