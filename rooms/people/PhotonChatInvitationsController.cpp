/*
 * Carries the ask, allow and deny exchange between two users as plain strings over private chat.
 * Init creates the client with this component as its listener, Update services it, and
 * OnPrivateMessage chooses the reaction from the received text. _AwaitingAnswerFrom links both
 * directions: SendJoinRequest adds a user, and an allow or a denial from that user removes them,
 * so one request leads to at most one join.
 */
#include "rooms/people/PhotonChatInvitationsController.h"

#include "app/seams/AppSeams.h"
#include "platform/log/Log.h"
#include "platform/relay/RelayTypes.h"
#include "platform/text/NumberParse.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {

namespace {

using LogLevel = TesselLoggingView::LogLevel;

void LogMultiplayer(const std::string& text, LogLevel level = LogLevel::Info) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, level);
}

}  // namespace

void PhotonChatInvitationsController::Init(const std::string& userId) {
    // Calling Init again replaces the session: the old client is disconnected before its pointer
    // is overwritten.
    if (_ChatClient) {
        _ChatClient->Disconnect();
    }
    _ChatClient = platform::relay::ChatClient::Create(*this);
    _ChatClient->SetChatRegion(kChatRegion);
    _ChatClient->Connect(platform::relay::RelaySettings{}.chatAppId, kChatAppVersion, userId);
}

void PhotonChatInvitationsController::Update() {
    if (_ChatClient) {
        _ChatClient->Service();
    }
}

void PhotonChatInvitationsController::OnDestroy() {
    if (_ChatClient) {
        _ChatClient->Disconnect();
        // The client reports to this component, which is going away.
        _ChatClient.reset();
    }
}

void PhotonChatInvitationsController::SendTo(const std::string& userId, const std::string& text) {
    // Without a client the text is logged as unsent and dropped; it is not queued for a later
    // Init.
    if (!_ChatClient) {
        LogMultiplayer("Chat is not started; cannot send to " + userId);
        return;
    }
    _ChatClient->SendPrivateMessage(userId, text);
}

void PhotonChatInvitationsController::SendInvite(const std::string& userId, uint64_t roomId) {
    SendTo(userId, kInvitePrefix + std::to_string(roomId));
}

void PhotonChatInvitationsController::SendJoinRequest(const std::string& userId) {
    // Recorded before the request goes out, so that the answer finds the entry. The set holds a
    // user once: asking twice before an answer still allows one join.
    _AwaitingAnswerFrom.insert(userId);
    SendTo(userId, kJoinRequest);
}

// The chat client's own diagnostics keep their level.
void PhotonChatInvitationsController::DebugReturn(platform::relay::ChatDebugLevel level,
                                                  const std::string& message) {
    switch (level) {
        case platform::relay::ChatDebugLevel::Error:
            platform::Log::Error(message);
            break;
        case platform::relay::ChatDebugLevel::Warning:
            platform::Log::Warning(message);
            break;
        default:
            platform::Log::Info(message);
            break;
    }
}

void PhotonChatInvitationsController::OnPrivateMessage(const std::string& sender,
                                                       const platform::relay::Value& message,
                                                       const std::string&) {
    // A message can be another kind of value, such as the number 123; it ends here, before the
    // string conversion and the log lines below.
    if (!message.is_string()) {
        return;
    }
    const std::string text = message.get<std::string>();
    // The three tests exclude one another, since two compare the whole text and the third needs
    // the bar after "Allow". None returns, so every string, recognised or not, reaches the two log
    // lines at the end.
    if (text == kJoinRequest) {
        ShowJoinRequest(sender);
    }
    if (text == kJoinRequestDeny) {
        ShowJoinRequestDenied(sender);
    }
    if (text.starts_with(kAllowPrefix)) {
        JoinAllowedRoom(sender, text);
    }
    LogMultiplayer("Private message received from: " + sender);
    LogMultiplayer("Private message is: " + text);
}

void PhotonChatInvitationsController::ShowJoinRequest(const std::string& sender) {
    NotificationData notification;
    notification.HeaderText = "Request to Join!";
    notification.MessageText = sender + " would like to join.";
    notification.AcceptButtonText = "Allow";
    notification.CancelButtonText = "Deny";
    platform::Ref<PhotonChatInvitationsController> self(this);
    // The panel holds these callbacks until the user chooses, by which time the component may have
    // been destroyed; the captured reference is tested for that.
    notification.AcceptCallback = [self, sender] {
        if (self) {
            // The room is read when Allow is pressed, not when the request came in, so the asker
            // is sent to the room current at that moment. With no room the text ends at the bar.
            self->SendTo(sender,
                         kAllowPrefix + MultiplayerPhotonOculusController::CurrentOculusRoomId->value_or(""));
        }
    };
    notification.CancelCallback = [self, sender] {
        if (self) {
            self->SendTo(sender, kJoinRequestDeny);
        }
    };
    Seam<NotificationPanelView>::Get().ShowNotification(std::move(notification));
}

void PhotonChatInvitationsController::ShowJoinRequestDenied(const std::string& sender) {
    // The request is answered: a later allow from this user is not obeyed.
    _AwaitingAnswerFrom.erase(sender);
    NotificationData notification;
    notification.HeaderText = "Request Denied";
    notification.MessageText = sender + " did not accept your request to join.";
    notification.AcceptButtonText = "Ok";
    notification.CancelButtonText = std::nullopt;
    notification.ShowCancelButton = false;
    Seam<NotificationPanelView>::Get().ShowNotification(std::move(notification));
}

void PhotonChatInvitationsController::JoinAllowedRoom(const std::string& sender, const std::string& text) {
    // The erase is both the check and the use of the permission: it gives 1 for a user who was
    // asked and 0 for anyone else. It comes before the number is parsed, so an unreadable allow
    // uses up the request too.
    if (!_AwaitingAnswerFrom.erase(sender)) {
        LogMultiplayer("Ignoring an allow from " + sender + ", who was not asked to let us join");
        return;
    }
    // The caller has matched the prefix, so a bar is present: in "Allow|5" it is at index 5 and
    // the text from index 6, "5", is parsed. "Allow|DEVROOM" gives no number and joins nothing.
    std::optional<uint64_t> roomId = platform::text::TryParseUInt64(text.substr(text.find('|') + 1));
    if (!roomId) {
        return;
    }
    MultiplayerPhotonOculusController* controller = m_MultiplayerController
                                                        ? m_MultiplayerController.Get()
                                                        : MultiplayerPhotonOculusController::Instance();
    if (controller) {
        controller->JoinExistingRoom(*roomId);
    }
}

}  // namespace tessel
