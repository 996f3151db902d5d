/*
 * Takes over room invitations while an experience runs: the room id handed back by
 * ReceivedInvitation is put in a static of the room controller, outside this scene's components,
 * and then the experience is left.
 */
#include "rooms/people/OtherSceneInvitationsController.h"

#include "platform/core/Ref.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"
#include "rooms/people/ReceivedInvitation.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {

using platform::headsetplatform::Message;
using platform::headsetplatform::RoomInviteNotification;

void OtherSceneInvitationsController::Start() {
    platform::Ref<OtherSceneInvitationsController> self(this);
    platform::headsetplatform::PlatformClient::Current().SetRoomInviteReceivedHandler(
        [self](const Message<RoomInviteNotification>& message) {
            // The platform client keeps this handler, so it may be called once the component is
            // gone; the message is then dropped.
            if (self) {
                self->InviteReceivedCallback(message);
            }
        });
}

void OtherSceneInvitationsController::InviteReceivedCallback(const Message<RoomInviteNotification>& message) {
    ReceivedInvitation::Handle(message, 2, [](uint64_t roomId) {
        MultiplayerPhotonOculusController::CurrentOculusRoomId = std::to_string(roomId);
        TesselThirdPartyExperienceController::ExitExperience();
    });
}

}  // namespace tessel
