/*
 * Gives scripts control of the relay room and the people in it, through `room`, `goto`, `players`,
 * `follow` and `unfollow`. The handlers do their work inside device.Run, so lookups such as
 * RelayClient::Current happen within that device's run, and they return an error text or nullopt.
 * Checks that go with a command reject bad words beforehand, and the handlers index and
 * dereference on the strength of them. Chat has an order: `room chat` installs the logging panel
 * and starts the client, after which `ask`, `allow` and `deny` have something to act on.
 */
#include "tools/tessel/RoomCommands.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/position/UserPosition.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"
#include "platform/text/EnumNames.h"
#include "platform/ui/Text.h"
#include "rooms/people/ActivePlayerUIPanel.h"
#include "rooms/people/AvatarUiController.h"
#include "rooms/people/ConnectedPlayerButton.h"
#include "rooms/people/FollowModeController.h"
#include "rooms/people/PhotonChatInvitationsController.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/room/MultiplayerRoomListPanel.h"
#include "rooms/room/RoomStateController.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

using platform::relay::Value;
using Position::UserPosition;

// Serves both as the registered usage and as the tail of the error CheckRoomLine returns, so the
// two stay the same.
constexpr const char* kRoomUsage =
    "room [chat | ask USER | allow | deny | list | join NAME [private] | drop | rejoin | state]";

// A peer's key as log text: invalid UTF-8 is replaced, as in the values.
std::string KeyText(const std::string& key) {
    // Dumping a JSON string adds a quote at each end, and the substr takes just those two off:
    // seat becomes "seat" with 6 characters, of which the 4 from index 1 are kept. Escapes inside
    // the key stay, so a key holding a quote shows it with a backslash.
    const std::string quoted = platform::json::Dump(Value(key));
    return quoted.substr(1, quoted.size() - 2);
}

// "key=value key=value", keys in order, texts quoted.
std::string PropertiesText(const Value& table) {
    // A table with a = 1 and b = "x" gives a=1 b="x". The separator depends on the text so far
    // being empty, so there is no leading space, and an empty table gives (none).
    std::string text;
    for (const auto& item : table.items()) {
        text += (text.empty() ? "" : " ") + KeyText(item.key()) + "=" + platform::json::Dump(item.value());
    }
    return text.empty() ? "(none)" : text;
}

// Logs one line for the room and one for each player in it, marking the player whose actor number
// is this device's own. Outside a room a single line says so.
void LogRoom(platform::Device& device) {
    const auto& relay = platform::relay::RelayClient::Of(device);
    const platform::relay::Room* room = relay.CurrentRoom();
    if (!room) {
        platform::Log::Info("room: not in a relay room");
        return;
    }
    platform::Log::Info("room " + room->name + " (" + std::to_string(room->PlayerCount()) +
                        " people): " + PropertiesText(room->customProperties));
    for (const auto& [actor, player] : room->players) {
        bool self = actor == relay.LocalActorNumber();
        platform::Log::Info("  player " + std::to_string(actor) + " " + player.nickName +
                            (self ? " (this device)" : "") + ": " + PropertiesText(player.customProperties));
    }
}

// Looks the name up in the UserPosition enum by its exact spelling. The `goto` handler
// dereferences the same lookup without a test, so this check has to stay registered with it.
std::optional<std::string> CheckGoto(const ScriptLine& line) {
    if (!platform::EnumFromExactName<UserPosition>(line.args[0])) {
        return "no place named '" + line.args[0] + "'";
    }
    return std::nullopt;
}

using platform::relay::RelayClient;

void Say(const std::string& text) {
    platform::Log::Info("room: " + text);
}

// The two-button dialog of a run: logs each notification and keeps it for `rooms allow|deny`.
class LoggedNotificationPanel : public NotificationPanelView {
public:
    // Keeps one notification at a time: a new one replaces an unanswered one, whose callbacks are
    // then dropped uncalled.
    void ShowNotification(NotificationData data) override {
        std::string buttons = data.AcceptButtonText.value_or("");
        if (data.ShowsCancelButton()) {
            // ShowsCancelButton guards this dereference, as a one-button notification may carry no
            // cancel text.
            buttons += " / " + *data.CancelButtonText;
        }
        Say("notification '" + data.HeaderText.value_or("") + "': " + data.MessageText.value_or("") + " [" +
            buttons + "]");
        // Comes last because the move empties `data`, which the log text above still reads.
        m_Shown = std::move(data);
    }
    bool IsVisible() const override { return m_Shown.has_value(); }

    // Plays the press of a button. Returns false only when nothing is shown; a button without a
    // callback still counts as answered.
    bool Answer(bool accept) {
        if (!m_Shown) {
            return false;
        }
        // Taken out and cleared before the callback runs, so that a callback showing another
        // notification stores it in an empty slot and does not have it wiped by the reset. The
        // local copy keeps the callback alive while it runs. The reset is needed because a
        // moved-from optional still has a value, and IsVisible would go on returning true.
        NotificationData shown = std::move(*m_Shown);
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

// One panel for each device, null until `room chat` has run there.
platform::PerDevice<std::shared_ptr<LoggedNotificationPanel>> gPanel;

// Logs the lobby's room list each time it arrives.
class RoomListLogger : public platform::Behaviour {
public:
    static constexpr const char* kObjectName = "RoomList";

    // Makes the list logger on first use and asks for a connection on later uses. An object of
    // that name without the logger does not count, and a new one is then created.
    static void Ensure() {
        if (platform::Entity* existing = platform::FindEntity(kObjectName)) {
            if (existing->GetComponent<RoomListLogger>()) {
                // Shown again: connects when disconnected, as the panel does.
                MultiplayerRoomListPanel::ConnectForRoomList();
                return;
            }
        }
        platform::Entity* object = platform::Entity::Create(kObjectName);
        // Added ahead of the panel, so the listener is there before the component that connects
        // for the list.
        object->AddComponent<RoomListLogger>();
        object->AddComponent<MultiplayerRoomListPanel>();
    }

    void LogRooms(const std::vector<platform::relay::RoomInfo>& rooms) {
        Say("the lobby lists " + std::to_string(rooms.size()) + " room(s)");
        for (const auto& room : rooms) {
            Say("  " + room.name + " with " + std::to_string(room.playerCount) + "/" +
                std::to_string(room.maxPlayers) + " players, listed " +
                platform::json::Dump(room.customProperties));
        }
    }

protected:
    void Awake() override {
        auto& relay = RelayClient::Current();
        relay.OnRoomListUpdate.Add(this, &RoomListLogger::LogRooms);
        // A list that came before this object existed raises no event for it, so when already in
        // the lobby the current list is logged at once.
        if (relay.InLobby()) {
            LogRooms(relay.RoomList());
        }
    }
    void OnDestroy() override {
        // Must name the same object and method as the Add in Awake; left in place, the relay would
        // go on calling a destroyed component.
        RelayClient::Current().OnRoomListUpdate.Remove(this, &RoomListLogger::LogRooms);
    }
};

// Reuses the scene's chat controller if there is one, so that a second is not made beside it. The
// entity owns the component and callers only borrow the reference.
PhotonChatInvitationsController& ChatController() {
    if (auto* existing = platform::FindFirst<PhotonChatInvitationsController>()) {
        return *existing;
    }
    platform::Entity* parent = platform::FindEntity("MultiplayerController");
    return *platform::Entity::Create("ChatInvitations", parent)
                ->AddComponent<PhotonChatInvitationsController>();
}

// Finds or creates the room controller. `join`, `rejoin` and `state` all come through here, so
// even `room state` can create the object.
RoomStateController& RelayFirstController() {
    if (RoomStateController* existing = RoomStateController::Instance()) {
        return *existing;
    }
    return *platform::Entity::Create("RoomState")->AddComponent<RoomStateController>();
}

std::optional<std::string> StartChat() {
    const std::string& user = *MultiplayerPhotonOculusController::MyOculusId;
    // Chat is started under this name, so without one it fails with a hint and leaves any earlier
    // panel in place.
    if (user.empty()) {
        return std::string("room chat: this device has no user name yet (wait for the home scene)");
    }
    // Starting chat again puts a fresh panel here, and a notification held by the old one can no
    // longer be answered from the script.
    gPanel = std::make_shared<LoggedNotificationPanel>();
    // Set before Init, so the logging panel is already in the seam when chat begins.
    Seam<NotificationPanelView>::Set(*gPanel);
    ChatController().Init(user);
    Say("chat started as " + user);
    return std::nullopt;
}

std::optional<std::string> Answer(bool allow) {
    // The first test covers a device where chat was never started, the second a panel with nothing
    // shown. Both give the same error.
    if (!*gPanel || !(*gPanel)->Answer(allow)) {
        return std::string("room: no notification to answer");
    }
    Say(allow ? "allowed" : "denied");
    return std::nullopt;
}

// Expects a line that CheckRoomLine accepted and that is not empty. The words are tried in turn,
// and what is left at the end can only be `state`.
std::optional<std::string> RunSubcommand(const ScriptLine& line) {
    const std::string& what = line.args[0];
    if (what == "chat") {
        return StartChat();
    }
    if (what == "ask") {
        // Only looks for the controller, unlike StartChat, which creates it. The client is tested
        // too, since a controller can exist without chat having been started.
        auto* chat = platform::FindFirst<PhotonChatInvitationsController>();
        if (!chat || !chat->_ChatClient) {
            return std::string("room ask: start the chat first (room chat)");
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
        // A third word can only be "private", so counting the words is enough.
        bool hidden = line.args.size() == 3;
        std::optional<std::string> answer =
            RelayFirstController().CreateOrJoinPhotonRoom(line.args[1], hidden);
        // An empty answer means the relay has to connect first. Either way the line is logged as
        // the join is requested, so it is no proof of being in the room.
        Say("join " + line.args[1] + (hidden ? " (private)" : "") + ": " +
            (answer ? "joining " + *answer : std::string("connecting first")));
        return std::nullopt;
    }
    if (what == "drop") {
        platform::relay::RelayService::Shared().LoseConnection(RelayClient::Current());
        Say("the relay connection dropped");
        return std::nullopt;
    }
    if (what == "rejoin") {
        RelayFirstController().RejoinRoom();
        return std::nullopt;
    }
    RelayFirstController().CheckState();
    return std::nullopt;
}

std::optional<std::string> CheckRoomLine(const ScriptLine& line) {
    // A bare `room` is valid and logs the room; returning here also keeps args[0] below from being
    // read on an empty list.
    if (line.args.empty()) {
        return std::nullopt;
    }
    // Smallest and largest word counts, the subcommand included: `join NAME` has 2 and `join NAME
    // private` has 3, while `ask` alone has 1, below its minimum of 2, and gets the usage. A new
    // subcommand needs an entry here and a branch ahead of the final fallback in RunSubcommand.
    static const std::map<std::string, std::pair<size_t, size_t>> kArity = {
        {"chat", {1, 1}}, {"ask", {2, 2}},  {"allow", {1, 1}},  {"deny", {1, 1}},  {"list", {1, 1}},
        {"join", {2, 3}}, {"drop", {1, 1}}, {"rejoin", {1, 1}}, {"state", {1, 1}},
    };
    auto arity = kArity.find(line.args[0]);
    // The test for a missing word must come first, as the other two read through the iterator.
    if (arity == kArity.end() || line.args.size() < arity->second.first ||
        line.args.size() > arity->second.second) {
        return std::string("usage: ") + kRoomUsage;
    }
    if (line.args[0] == "join" && line.args.size() == 3 && line.args[2] != "private") {
        return "room join: the third word may only be 'private', not '" + line.args[2] + "'";
    }
    return std::nullopt;
}

// --- the people of the room ---

void LogPlayersPanel() {
    ActivePlayerUIPanel* panel = ActivePlayerUIPanel::Instance();
    if (!panel) {
        platform::Log::Info("players: no players panel");
        return;
    }
    std::string buttons;
    for (const auto& button : panel->allPlayerButtons) {
        // Buttons may be null, hidden or without a player; only those showing a player are listed.
        if (button && button->entity()->ActiveSelf() && button->player) {
            buttons += (buttons.empty() ? "" : ", ") + button->player->nickName +
                       (button->leadButton && button->leadButton->ActiveSelf() ? " [lead]" : "");
        }
    }
    platform::Log::Info("players: '" + panel->inviteFriendsTitle->VisibleText() +
                        "' buttons: " + (buttons.empty() ? "(none)" : buttons) + "; disconnect " +
                        (panel->disconnectButton->ActiveSelf() ? "shown" : "hidden"));
    if (panel->connectedRoomText->entity()->ActiveSelf()) {
        std::string owner = panel->connectedRoomText->VisibleText();
        // The label can span several lines, and the log keeps it on one.
        std::replace(owner.begin(), owner.end(), '\n', ' ');
        platform::Log::Info("players: " + owner);
    }
    platform::Log::Info("players: following " + std::to_string(*FollowModeController::LeaderId));
}

// Clicks the follow button on the label over NAME's avatar.
std::optional<std::string> FollowByLabel(const std::string& name) {
    const platform::relay::Room* room = RelayClient::Current().CurrentRoom();
    for (AvatarUiController* label : *AvatarUiController::AllAvatarUiControllers) {
        const platform::relay::Player* player = room ? room->GetPlayer(label->m_PlayerId) : nullptr;
        if (player && player->nickName == name) {
            label->OnClickFollow();
            // Leaving right after the click also means the loop does not step on through the label
            // list, should the click change it.
            return std::nullopt;
        }
    }
    return "no avatar label of '" + name + "'";
}

}  // namespace

// Each entry gives the least and most arguments, the usage, the handler and the check, with
// nullptr where the argument count is check enough.
void RegisterRoomCommands(ScriptRunner& runner) {
    runner.Register("room", {0, 3, kRoomUsage,
                             [](platform::Device& device, const ScriptLine& line) {
                                 std::optional<std::string> error;
                                 device.Run([&] {
                                     // Zero arguments are allowed for `room` only to reach this
                                     // report, and RunSubcommand must not see such a line because
                                     // it reads args[0].
                                     if (line.args.empty()) {
                                         LogRoom(device);
                                     } else {
                                         error = RunSubcommand(line);
                                     }
                                 });
                                 return error;
                             },
                             CheckRoomLine});
    runner.Register("goto", {1, 1, "goto POSITION",
                             [](platform::Device& device, const ScriptLine& line) {
                                 device.Run([&line] {
                                     auto position = platform::EnumFromExactName<UserPosition>(line.args[0]);
                                     Seam<PositionControllerView>::Get().SetUserPosition(*position);
                                 });
                                 return std::optional<std::string>();
                             },
                             CheckGoto});
    runner.Register("players", {0, 0, "players",
                                [](platform::Device& device, const ScriptLine&) {
                                    device.Run([] { LogPlayersPanel(); });
                                    return std::optional<std::string>();
                                },
                                nullptr});
    runner.Register("follow", {1, 1, "follow NAME",
                               [](platform::Device& device, const ScriptLine& line) {
                                   std::optional<std::string> error;
                                   device.Run([&] { error = FollowByLabel(line.args[0]); });
                                   return error;
                               },
                               nullptr});
    runner.Register("unfollow",
                    {0, 0, "unfollow",
                     [](platform::Device& device, const ScriptLine&) {
                         device.Run([] {
                             // With no follow controller there is nobody to stop following, and
                             // the command still succeeds.
                             if (FollowModeController* follow = FollowModeController::Instance()) {
                                 follow->Unfollow();
                             }
                         });
                         return std::optional<std::string>();
                     },
                     nullptr});
}

}  // namespace tessel::runner
