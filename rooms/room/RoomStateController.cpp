#include "rooms/room/RoomStateController.h"

#include "app/seams/AppSeams.h"
#include "app/seams/FoundationViews.h"
#include "platform/headsetplatform/PlatformClient.h"

namespace tessel {

void RoomStateController::GetCurrentOculusRoom(RoomCallback onRoom, ErrorCallback onError) {
    platform::headsetplatform::PlatformClient::Current().GetCurrentRoom(
        [onRoom = std::move(onRoom), onError = std::move(onError)](
            const platform::headsetplatform::Message<platform::headsetplatform::PlatformRoom>& message) {
            if (message.IsError()) {
                auto& logging = Seam<TesselLoggingView>::Get();
                const std::string& text = message.GetError().message;
                // Once for the answer and once for its error, as the platform reports both.
                logging.LogMultiplayer("Error in Get Current Room: " + text,
                                       TesselLoggingView::LogLevel::Error);
                logging.LogMultiplayer("Error in Get Current Room: " + text,
                                       TesselLoggingView::LogLevel::Error);
                if (onError) {
                    onError(text);
                }
                return;
            }
            if (onRoom) {
                onRoom(message.Data());
            }
        });
}

}  // namespace tessel
