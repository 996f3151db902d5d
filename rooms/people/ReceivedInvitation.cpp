/*
 * Turns a room invitation from the platform into a question on the notification panel. Handle
 * checks the message, asks the platform for the sender's user record and, once that arrives,
 * AskToJoin shows the panel with the caller's join action behind its accept button. An error at
 * either step is logged and ends the handling, so no panel appears and the notification is not
 * marked read.
 */
#include "rooms/people/ReceivedInvitation.h"

#include "app/seams/AppSeams.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {

namespace {

using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformClient;
using platform::headsetplatform::PlatformUser;
using platform::headsetplatform::RoomInviteNotification;

// The same text is logged as many times as the caller asks; zero or a negative count logs nothing.
void LogError(const std::string& text, int lines) {
    for (int i = 0; i < lines; ++i) {
        Seam<TesselLoggingView>::Get().LogMultiplayer(text, TesselLoggingView::LogLevel::Error);
    }
}

void AskToJoin(const RoomInviteNotification& invitation, const PlatformUser& sender,
               const ReceivedInvitation::JoinAction& join) {
    Seam<TesselLoggingView>::Get().LogMultiplayer("Invite received for room with id " +
                                                      std::to_string(invitation.roomId) + " from user " +
                                                      std::to_string(invitation.senderId),
                                                  TesselLoggingView::LogLevel::Info);
    NotificationData notification;
    notification.HeaderText = "New Invite!";
    notification.MessageText = "You've been invited to join a group session by " + sender.userName;
    notification.AcceptButtonText = "Join";
    notification.CancelButtonText = "Deny";
    uint64_t roomId = invitation.roomId;
    // The button may be pressed long after this function has returned, so the callback holds its
    // own copies of the join action and the room id. An empty join action makes accepting do
    // nothing.
    notification.AcceptCallback = [join, roomId] {
        if (join) {
            join(roomId);
        }
    };
    Seam<NotificationPanelView>::Get().ShowNotification(std::move(notification));
    // Marking happens as soon as the question is handed to the panel, without waiting for Join or
    // Deny; the result of the marking is ignored.
    PlatformClient::Current().MarkNotificationRead(invitation.id,
                                                   [](const Message<platform::headsetplatform::Nothing>&) {});
}

}  // namespace

void ReceivedInvitation::Handle(const Message<RoomInviteNotification>& message, int errorLines,
                                JoinAction join) {
    if (message.IsError()) {
        LogError("Error on receiving invite " + message.GetError().message, errorLines);
        return;
    }
    RoomInviteNotification invitation = message.Data();
    // The sender's answer comes through a callback, so the invitation is captured by value instead
    // of by reference to the message.
    PlatformClient::Current().GetUser(invitation.senderId, [invitation, errorLines, join = std::move(join)](
                                                               const Message<PlatformUser>& sender) {
        if (sender.IsError()) {
            LogError("Error on getting user data from invite " + sender.GetError().message, errorLines);
            return;
        }
        AskToJoin(invitation, sender.Data(), join);
    });
}

void ReceivedInvitation::JoinInHomeScene(uint64_t roomId) {
    if (MultiplayerPhotonOculusController* controller = MultiplayerPhotonOculusController::Instance()) {
        controller->JoinExistingRoom(roomId);
    }
}

}  // namespace tessel
