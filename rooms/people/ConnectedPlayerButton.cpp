/*
 * Fills and empties one button of the players panel and carries out its follow and lead actions.
 * SetupForPlayer stores a copy of the player and draws name, lead button and picture from it;
 * ResetButton undoes this and leaves the button free. The copy can grow old, so the picture and
 * the lead action look the player up in the room again by actor number. Following and leading go
 * through FollowModeController, which calls back into ShowFollowing when a player's leader
 * changes.
 */
#include "rooms/people/ConnectedPlayerButton.h"

#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/relay/RelayClient.h"
#include "platform/text/RichText.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "rooms/people/FollowModeController.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/room/PeerValues.h"

namespace tessel {

namespace {

using platform::relay::Player;
using platform::relay::RelayClient;

// The player as the room knows it now (a button keeps the copy it was set up with).
const Player* InRoom(int actor) {
    const platform::relay::Room* room = RelayClient::Current().CurrentRoom();
    // Null when there is no room or the player is no longer in it, so callers must check.
    return room ? room->GetPlayer(actor) : nullptr;
}

}  // namespace

void ConnectedPlayerButton::SetupForPlayer(const Player& shown) {
    // The player is stored first because SetupAvatarTexture reads it from the member.
    player = shown;
    entity()->SetName(shown.nickName);
    if (playerNameText) {
        playerNameText->SetText(platform::text::NeutraliseRichText(shown.nickName));
    }
    ShowLeadButton();
    SetupAvatarTexture();
}

void ConnectedPlayerButton::SetupAvatarTexture() {
    if (!player) {
        _picture.ShowDefault(playerProfileImage.Get(), defaultAvatarImage);
        return;
    }
    const Player* current = InRoom(player->actorNumber);
    // A player who has left the room is still drawn, from the properties copied at setup.
    const platform::relay::Value& properties = current ? current->customProperties : player->customProperties;
    const platform::relay::Value* url =
        PeerValues::Find(properties, MultiplayerPhotonOculusController::ProfileImgUrlKey);
    std::optional<std::string> text = PeerValues::TextOf(url);
    // A player without the key is normal and gets the default picture quietly; only a value that
    // is present but not text is logged.
    if (url && !text) {
        PeerValues::LogIgnoredPlayerValue(MultiplayerPhotonOculusController::ProfileImgUrlKey, *url,
                                          "not text");
    }
    if (!text) {
        _picture.ShowDefault(playerProfileImage.Get(), defaultAvatarImage);
        return;
    }
    _picture.Show(*text, playerProfileImage.Get(), defaultAvatarImage);
}

void ConnectedPlayerButton::ResetButton() {
    // The picture's work is aborted before its texture is released. The entity is not hidden here,
    // and an open options panel closes through OnDisable.
    _picture.Abort();
    TryDestroyTexture();
    player.reset();
    entity()->SetName(kFreeName);
    ShowLeadButton();
    ShowFollowing(nullptr);
    if (playerNameText) {
        playerNameText->SetText("");
    }
}

void ConnectedPlayerButton::TryDestroyTexture() {
    ProfilePicture::Release(playerProfileImage.Get(), defaultAvatarImage);
}

void ConnectedPlayerButton::ShowLeadButton() {
    if (leadButton) {
        leadButton->SetActive(Seam<MultiplayerControllerView>::Get().IsRoomOwner() &&
                              RelayClient::Current().IsMasterClient());
    }
}

void ConnectedPlayerButton::ShowFollowing(const Player* leader) {
    // A null leader clears everything in one call: text emptied, both markers hidden, and the lead
    // button back to "Lead".
    if (followingInfoText) {
        followingInfoText->SetText(leader ? FollowModeController::FOLLOW_INFO_TEXT_TEMPLATE +
                                                platform::text::NeutraliseRichText(leader->nickName)
                                          : std::string());
        followingInfoText->entity()->SetActive(leader != nullptr);
    }
    if (followingIndicator) {
        followingIndicator->SetActive(leader != nullptr);
    }
    if (leadButtonText) {
        leadButtonText->SetText(leader ? kStopLeadingText : kLeadText);
    }
}

void ConnectedPlayerButton::OnFollowPlayer() {
    FollowModeController* follow = FollowModeController::Instance();
    if (follow && player) {
        follow->SetLeader(player->actorNumber);
    }
}

void ConnectedPlayerButton::OnClickLeadButton() {
    FollowModeController* follow = FollowModeController::Instance();
    const Player* current = player ? InRoom(player->actorNumber) : nullptr;
    if (!follow || !current) {
        return;
    }
    const platform::relay::Value* leader =
        PeerValues::Find(current->customProperties, FollowModeController::LEADER_ID_PROP);
    std::optional<int32_t> leaderId = leader ? PeerValues::Int32Of(*leader) : std::nullopt;
    // An empty optional equals no number, so a missing or unreadable leader counts as not
    // following the user. For local actor 1, a leader value of 1 sends the unfollow order, while 3
    // or no value sends the follow order.
    if (leaderId == RelayClient::Current().LocalActorNumber()) {
        follow->ForcePlayerToUnfollow(*current);
    } else {
        follow->ForcePlayerToFollowMe(*current);
    }
}

void ConnectedPlayerButton::TogglePlayerPanel() {
    TogglePlayerPanel(!_IsActive);
}

void ConnectedPlayerButton::TogglePlayerPanel(bool open) {
    _IsActive = open;
    if (platform::ui::CanvasGroup* panel = playerOptionsPanel.Get()) {
        // Input is switched at once while the fade takes kPanelSeconds, so a closing panel takes
        // no more clicks during its last 0.2 seconds.
        panel->SetInteractable(open);
        panel->SetBlocksRaycasts(open);
        platform::Tweens::Fade(panel, open ? 1.0f : 0.0f, kPanelSeconds);
    }
}

void ConnectedPlayerButton::OnDisable() {
    // A button that is hidden with its panel open comes back with the panel closed.
    TogglePlayerPanel(false);
}

void ConnectedPlayerButton::OnDestroy() {
    _picture.Abort();
}

}  // namespace tessel
