/*
 * Keeps the panel of connected players in step with the relay room. Awake subscribes to the room
 * events and installs a view that tells other code whether the panel is active; OnDestroy
 * unsubscribes. Arrivals and departures first assign or free the entries of allPlayerButtons, then
 * OnRoomUpdate works out the titles and controls afresh from the current room. The buttons hold
 * the state of who is shown, and a button without a player is free.
 */
#include "rooms/people/ActivePlayerUIPanel.h"

#include <string>

#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/relay/RelayClient.h"
#include "platform/text/Format.h"
#include "platform/text/RichText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/people/ConnectedPlayerButton.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/room/PeerValues.h"
#include "rooms/room/RoomStateController.h"

namespace tessel {

namespace {

using platform::relay::Player;
using platform::relay::RelayClient;

void Log(const std::string& text) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, TesselLoggingView::LogLevel::Info);
}

// An object that is not set is skipped, so callers need not check their references.
void Show(const platform::Ref<platform::Entity>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

bool IsUser(const Player& player) {
    return player.actorNumber == RelayClient::Current().LocalActorNumber();
}

class PanelView final : public PlayersPanelView {
public:
    explicit PanelView(ActivePlayerUIPanel* panel) : m_Panel(panel) {}
    // An empty panel reference reads as inactive instead of being dereferenced.
    bool IsPanelActive() const override { return m_Panel && m_Panel->entity()->ActiveInHierarchy(); }

private:
    platform::Ref<ActivePlayerUIPanel> m_Panel;
};

}  // namespace

// The subscriptions last until OnDestroy rather than OnDisable, so the buttons keep following the
// room while the panel is disabled. Each Add here needs its matching Remove there.
void ActivePlayerUIPanel::Awake() {
    gInstance = platform::Ref<ActivePlayerUIPanel>(this);
    RelayClient& relay = RelayClient::Current();
    relay.OnJoinedRoom.Add(this, &ActivePlayerUIPanel::OnJoinedRoom);
    relay.OnLeftRoom.Add(this, &ActivePlayerUIPanel::OnLeftRoom);
    relay.OnPlayerEnteredRoom.Add(this, &ActivePlayerUIPanel::OnPlayerEnteredRoom);
    relay.OnPlayerLeftRoom.Add(this, &ActivePlayerUIPanel::OnPlayerLeftRoom);
    relay.OnMasterClientSwitched.Add(this, &ActivePlayerUIPanel::OnMasterClientSwitched);
    m_View = std::make_shared<PanelView>(this);
    Seam<PlayersPanelView>::Set(m_Install, m_View);
}

void ActivePlayerUIPanel::OnDisable() {
    // Closes the players' own panels along with this one, so none is still open when it is enabled
    // again.
    for (const auto& button : allPlayerButtons) {
        if (button) {
            button->TogglePlayerPanel(false);
        }
    }
}

void ActivePlayerUIPanel::OnDestroy() {
    RelayClient& relay = RelayClient::Current();
    relay.OnJoinedRoom.Remove(this, &ActivePlayerUIPanel::OnJoinedRoom);
    relay.OnLeftRoom.Remove(this, &ActivePlayerUIPanel::OnLeftRoom);
    relay.OnPlayerEnteredRoom.Remove(this, &ActivePlayerUIPanel::OnPlayerEnteredRoom);
    relay.OnPlayerLeftRoom.Remove(this, &ActivePlayerUIPanel::OnPlayerLeftRoom);
    relay.OnMasterClientSwitched.Remove(this, &ActivePlayerUIPanel::OnMasterClientSwitched);
    // Another panel may have replaced this one in its own Awake; that newer instance must stay.
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<ActivePlayerUIPanel>();
    }
}

// --- titles and buttons ---

void ActivePlayerUIPanel::OnRoomUpdate() {
    const platform::relay::Room* room = RelayClient::Current().CurrentRoom();
    constexpr int kMaxUsers = static_cast<int>(RoomStateController::MAX_USERS);
    // Without a room the count is 0, which leads to the plain invite title and a hidden disconnect
    // button.
    int players = room ? room->PlayerCount() : 0;
    Show(multiplayerButton, room && players != kMaxUsers);
    Log(room ? "Current room: " + room->name : std::string("Current room: none"));
    if (room) {
        Log("Max players = " + std::to_string(kMaxUsers));
        Log("Player Count = " + std::to_string(players));
    }
    // Shown by default on each update, so the button comes back once a full room has space again;
    // the full case below hides it.
    Show(inviteBtn, true);
    if (playerListTransform) {
        glm::vec2 at = playerListTransform->AnchoredPosition();
        // Only x changes, and any count other than two puts it back to 0.
        playerListTransform->SetAnchoredPosition({players == 2 ? kTwoPlayersListX : 0.0f, at.y});
    }
    std::string title = kInviteFriends;
    if (room && players >= kMaxUsers) {
        title = kInviteFriendsFull;
        Show(inviteBtn, false);
    } else if (room && players >= 2) {
        // Both numbers leave out the user: with three players in the room the first is 2, and the
        // second is one less than the maximum.
        title = platform::text::Format(kInviteFriendsCount, players - 1, kMaxUsers - 1);
    }
    if (inviteFriendsTitle) {
        inviteFriendsTitle->SetText(title);
    }
    // Must come before ShowOwnerLine, which may turn the button on again but never hides it.
    Show(disconnectButton, room && players >= 2);
    if (room) {
        ShowOwnerLine(*room);
    }
}

void ActivePlayerUIPanel::ShowOwnerLine(const platform::relay::Room& room) {
    const platform::relay::Value* ownerValue =
        PeerValues::Find(room.customProperties, MultiplayerPhotonOculusController::OwnerOculusIdKey);
    // With no owner in the room's properties, the text and the disconnect button stay as they are.
    if (!ownerValue) {
        return;
    }
    std::optional<std::string> owner = PeerValues::TextOf(ownerValue);
    if (!owner) {
        PeerValues::LogIgnoredRoomValue(MultiplayerPhotonOculusController::OwnerOculusIdKey, *ownerValue,
                                        "not text");
        return;
    }
    bool own = *owner == *MultiplayerPhotonOculusController::MyOculusId;
    if (connectedRoomText) {
        // The owner's text comes from the room's properties, so it is neutralised to keep markup
        // in it from being applied to the label.
        connectedRoomText->SetText(own ? std::string(" ")
                                       : kConnectedToPrefix + platform::text::NeutraliseRichText(*owner) +
                                             kConnectedToSuffix);
        connectedRoomText->entity()->SetActive(!own);
    }
    // In someone else's room the user can disconnect even when alone: with one player OnRoomUpdate
    // has just hidden the button, and this shows it again.
    if (!own) {
        Show(disconnectButton, true);
    }
}

// --- players arriving and leaving ---

void ActivePlayerUIPanel::ResetAllButtons() {
    for (auto button = allPlayerButtons.rbegin(); button != allPlayerButtons.rend(); ++button) {
        if (*button) {
            (*button)->ResetButton();
            (*button)->entity()->SetActive(false);
        }
    }
}

void ActivePlayerUIPanel::OnJoinedRoom() {
    // Starts from empty buttons, so players of an earlier room do not linger or take up places.
    ResetAllButtons();
    if (const platform::relay::Room* room = RelayClient::Current().CurrentRoom()) {
        for (const auto& [actor, player] : room->players) {
            if (!IsUser(player)) {
                ShowArrival(player);
            }
        }
    }
    OnRoomUpdate();
}

void ActivePlayerUIPanel::OnLeftRoom() {
    ResetAllButtons();
    OnRoomUpdate();
}

// The last free button takes the player; with none free the player gets none.
void ActivePlayerUIPanel::ShowArrival(const Player& player) {
    for (auto button = allPlayerButtons.rbegin(); button != allPlayerButtons.rend(); ++button) {
        // Free is judged by the player alone, not by whether the button's entity is active.
        if (*button && !(*button)->player) {
            (*button)->entity()->SetActive(true);
            (*button)->SetupForPlayer(player);
            return;
        }
    }
}

void ActivePlayerUIPanel::OnPlayerEnteredRoom(const Player& player) {
    if (IsUser(player)) {
        return;
    }
    ShowArrival(player);
    OnRoomUpdate();
}

void ActivePlayerUIPanel::OnPlayerLeftRoom(const Player& player) {
    if (IsUser(player)) {
        return;
    }
    for (const auto& button : allPlayerButtons) {
        // Buttons without a player are reset and hidden too. That test comes first because the
        // actor number can only be read when a player is set.
        if (button && (!button->player || button->player->actorNumber == player.actorNumber)) {
            button->ResetButton();
            button->entity()->SetActive(false);
        }
    }
    OnRoomUpdate();
}

void ActivePlayerUIPanel::OnMasterClientSwitched(const Player&) {
    // The new master is not passed on; each button is asked to refresh itself.
    for (const auto& button : allPlayerButtons) {
        if (button) {
            button->ShowLeadButton();
        }
    }
}

// --- the panel's controls ---

void ActivePlayerUIPanel::OnDisconnectClicked() {
    // Cleared before the new room is requested, and also when there is no controller to request
    // it.
    MultiplayerPhotonOculusController::RoomPropertiesBeforeThirdPartyExperience =
        std::optional<platform::relay::Value>();
    if (MultiplayerPhotonOculusController* rooms = MultiplayerPhotonOculusController::Instance()) {
        rooms->CreateNewRoom();
    }
}

void ActivePlayerUIPanel::OnPlayerIconClicked(ConnectedPlayerButton* clicked) {
    for (const auto& button : allPlayerButtons) {
        // The clicked button is left out so that its toggle below starts from its real state;
        // closed here first, an open panel could not be toggled shut by a second click. A null
        // argument closes them all.
        if (button && button.Get() != clicked) {
            button->TogglePlayerPanel(false);
        }
    }
    if (clicked) {
        clicked->TogglePlayerPanel();
    }
}

}  // namespace tessel
