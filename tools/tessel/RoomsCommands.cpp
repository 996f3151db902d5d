/*
 * Carries out the `rooms` script command: chat join requests, the lobby's room list, and joining,
 * dropping and rejoining relay rooms. Check validates a line by its first word and word count, Run
 * dispatches it inside device.Run, and the small helpers find or create the scene objects needed.
 * Notifications are held in a panel kept for each device until `allow` or `deny` answers them, so
 * `chat` has to come before those and before `ask`. Results are logged, and failures come back as
 * text for the runner.
 */
#include "tools/tessel/RoomsCommands.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/seams/AppSeams.h"
#include "app/seams/HomeViews.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"
#include "rooms/people/PhotonChatInvitationsController.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/room/MultiplayerRoomListPanel.h"
#include "rooms/room/RoomStateController.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

using platform::relay::RelayClient;

void Say(const std::string& text) {
    platform::Log::Info("rooms: " + text);
}

// The two-button dialog of a run: logs each notification and keeps it for `rooms allow|deny`.
class LoggedNotificationPanel : public NotificationPanelView {
public:
    // Logs the texts with missing ones as empty, then stores the notification, overwriting one
    // that is still waiting for an answer.
    void ShowNotification(NotificationData data) override {
        std::string buttons = data.AcceptButtonText.value_or("");
        if (data.ShowsCancelButton()) {
            buttons += " / " + *data.CancelButtonText;
        }
        Say("notification '" + data.HeaderText.value_or("") + "': " + data.MessageText.value_or("") + " [" +
            buttons + "]");
        m_Shown = std::move(data);
    }
    bool IsVisible() const override { return m_Shown.has_value(); }

    // Runs the accept or cancel callback of the stored notification, if it has one, and reports
    // whether there was a notification at all. A second call without a new notification returns
    // false.
    bool Answer(bool accept) {
        if (!m_Shown) {
            return false;
        }
        NotificationData shown = std::move(*m_Shown);
        // The slot is emptied before the callback, so a notification shown from within it
        // survives, and IsVisible is already false by then.
        m_Shown.reset();
        const auto& callback = accept ? shown.AcceptCallback : shown.CancelCallback;
        if (callback) {
            callback();
        }
        return true;
    }

private:
    std::optional<NotificationData> m_Shown;
};

// Kept for each device, so an answer on one device cannot take another's notification. StartChat
// fills it.
platform::PerDevice<std::shared_ptr<LoggedNotificationPanel>> gPanel;

// Logs the lobby's room list each time it arrives.
class RoomListLogger : public platform::Behaviour {
public:
    static constexpr const char* kObjectName = "RoomList";

    static void Ensure() {
        // The name alone is not enough: the object must also carry this logger, otherwise a new
        // object with both components is made.
        if (platform::Entity* existing = platform::FindEntity(kObjectName)) {
            if (existing->GetComponent<RoomListLogger>()) {
                // Shown again: connects when disconnected, as the panel does.
                MultiplayerRoomListPanel::ConnectForRoomList();
                return;
            }
        }
        platform::Entity* object = platform::Entity::Create(kObjectName);
        object->AddComponent<RoomListLogger>();
        object->AddComponent<MultiplayerRoomListPanel>();
    }

    // Also called directly from Awake, so it must work on a list that was not just delivered. An
    // empty lobby logs the count of 0 and no room lines.
    void LogRooms(const std::vector<platform::relay::RoomInfo>& rooms) {
        Say("the lobby lists " + std::to_string(rooms.size()) + " room(s)");
        for (const auto& room : rooms) {
            Say("  " + room.name + " with " + std::to_string(room.playerCount) + "/" +
                std::to_string(room.maxPlayers) + " players, listed " + room.customProperties.dump());
        }
    }

protected:
    void Awake() override {
        auto& relay = RelayClient::Current();
        // Subscribed first, then the list already at hand is logged, since no event will repeat it
        // for a late listener.
        relay.OnRoomListUpdate.Add(this, &RoomListLogger::LogRooms);
        if (relay.InLobby()) {
            LogRooms(relay.RoomList());
        }
    }
    void OnDestroy() override {
        // Undoes the Add in Awake, so the relay does not keep a pointer to this component after
        // its end.
        RelayClient::Current().OnRoomListUpdate.Remove(this, &RoomListLogger::LogRooms);
    }
};

PhotonChatInvitationsController& ChatController() {
    if (auto* existing = platform::FindFirst<PhotonChatInvitationsController>()) {
        return *existing;
    }
    // Looked up by name to place the new object under the multiplayer controller's own entity.
    platform::Entity* parent = platform::FindEntity("MultiplayerController");
    return *platform::Entity::Create("ChatInvitations", parent)
                ->AddComponent<PhotonChatInvitationsController>();
}

// Returns the one RoomStateController instance, creating its entity on first need. After that,
// later subcommands work on the same room state.
RoomStateController& RelayFirstController() {
    if (RoomStateController* existing = RoomStateController::Instance()) {
        return *existing;
    }
    return *platform::Entity::Create("RoomState")->AddComponent<RoomStateController>();
}

std::optional<std::string> StartChat() {
    const std::string& user = *MultiplayerPhotonOculusController::MyOculusId;
    // The name is set elsewhere, so an early `rooms chat` can find it empty; the command then
    // fails and can be repeated.
    if (user.empty()) {
        return std::string("rooms chat: this device has no user name yet (wait for the home scene)");
    }
    gPanel = std::make_shared<LoggedNotificationPanel>();
    // The seam and gPanel share one panel: notifications enter through the seam and Answer takes
    // them out through gPanel. Replacing just one of them would leave `allow` and `deny` without
    // the shown notification.
    Seam<NotificationPanelView>::Set(*gPanel);
    ChatController().Init(user);
    Say("chat started as " + user);
    return std::nullopt;
}

std::optional<std::string> Answer(bool allow) {
    // The null test must precede the call, as a device that never ran `rooms chat` has no panel.
    if (!*gPanel || !(*gPanel)->Answer(allow)) {
        return std::string("rooms: no notification to answer");
    }
    Say(allow ? "allowed" : "denied");
    return std::nullopt;
}

std::optional<std::string> Run(const ScriptLine& line) {
    const std::string& what = line.args[0];
    if (what == "chat") {
        return StartChat();
    }
    if (what == "ask") {
        auto* chat = platform::FindFirst<PhotonChatInvitationsController>();
        // Asking goes through a running chat client, so this refuses to ask rather than start chat
        // itself.
        if (!chat || !chat->_ChatClient) {
            return std::string("rooms ask: start the chat first (rooms chat)");
        }
        chat->SendJoinRequest(line.args[1]);
        Say("asked " + line.args[1] + " to join their room");
        return std::nullopt;
    }
    if (what == "allow" || what == "deny") {
        return Answer(what == "allow");
    }
    if (what == "list") {
        RoomListLogger::Ensure();
        return std::nullopt;
    }
    if (what == "join") {
        bool hidden = line.args.size() == 3;
        // Gives the name of the room being joined, or nothing when a connection has to be made
        // first.
        std::optional<std::string> answer =
            RelayFirstController().CreateOrJoinPhotonRoom(line.args[1], hidden);
        Say("join " + line.args[1] + (hidden ? " (private)" : "") + ": " +
            (answer ? "joining " + *answer : std::string("connecting first")));
        return std::nullopt;
    }
    if (what == "drop") {
        // The service is shared, and passing the current client limits the loss to this device's
        // connection.
        platform::relay::RelayService::Shared().LoseConnection(RelayClient::Current());
        Say("the relay connection dropped");
        return std::nullopt;
    }
    if (what == "rejoin") {
        RelayFirstController().RejoinRoom();
        return std::nullopt;
    }
    // Reached only by `state`, as the other eight words Check lets through have returned above.
    RelayFirstController().CheckState();
    return std::nullopt;
}

// Reads args[0] at once, which relies on the registration asking for at least one argument.
std::optional<std::string> Check(const ScriptLine& line) {
    // Counts include the subcommand itself, so `rooms ask USER` has 2 words, and `rooms list
    // extra`, also 2, exceeds its limit of 1 and gets the usage.
    static const std::map<std::string, std::pair<size_t, size_t>> kArity = {
        {"chat", {1, 1}}, {"ask", {2, 2}},  {"allow", {1, 1}},  {"deny", {1, 1}},  {"list", {1, 1}},
        {"join", {2, 3}}, {"drop", {1, 1}}, {"rejoin", {1, 1}}, {"state", {1, 1}},
    };
    auto arity = kArity.find(line.args[0]);
    if (arity == kArity.end() || line.args.size() < arity->second.first ||
        line.args.size() > arity->second.second) {
        return std::string(
            "usage: rooms chat | ask USER | allow | deny | list | join NAME [private] | drop | "
            "rejoin | state");
    }
    // Without this, Run would take any third word as a wish for a private room.
    if (line.args[0] == "join" && line.args.size() == 3 && line.args[2] != "private") {
        return "rooms join: the third word may only be 'private', not '" + line.args[2] + "'";
    }
    return std::nullopt;
}

}  // namespace

void RegisterRoomsCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 3;
    command.usage =
        "rooms chat | ask USER | allow | deny | list | join NAME [private] | drop | rejoin | state";
    command.check = Check;
    command.run = [](platform::Device& device, const ScriptLine& line) {
        std::optional<std::string> error;
        // The error is written through a reference and read once device.Run is back, so the call
        // has to complete before returning.
        device.Run([&] { error = Run(line); });
        return error;
    };
    runner.Register("rooms", std::move(command));
}

}  // namespace tessel::runner
