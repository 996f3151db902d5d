#pragma once

#include "platform/core/Behaviour.h"
#include "platform/headsetplatform/PlatformRecords.h"

namespace tessel {

// The invitation handler of an experience scene: "Join" ends the experience, and the home scene it
// returns to joins the inviter's room.
class OtherSceneInvitationsController : public platform::Behaviour {
public:
    void InviteReceivedCallback(
        const platform::headsetplatform::Message<platform::headsetplatform::RoomInviteNotification>& message);

protected:
    void Start() override;
};

}  // namespace tessel
