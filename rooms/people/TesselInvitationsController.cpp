/*
 * Keeps the list of people who can be invited, sends invitations and passes received ones on to
 * the shared handler. GetInvitableUsers asks the platform, and OnInvitableUsers merges the answer
 * into activeUserDict, which maps a user name to the user record and its row on screen. Rows and
 * dictionary entries are created and removed together, and the panel's information line follows
 * whether the dictionary is empty. Platform callbacks hold a Ref to the controller and test it,
 * because the answer may come after the controller is gone.
 */
#include "rooms/people/TesselInvitationsController.h"

#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/relay/RelayClient.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/Text.h"
#include "rooms/people/InvitationListEntry.h"
#include "rooms/people/ListRow.h"
#include "rooms/people/ReceivedInvitation.h"
#include "rooms/people/SecondaryQuickMenuBehaviour.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {

namespace {

using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformClient;
using platform::headsetplatform::PlatformRoom;
using platform::headsetplatform::PlatformUser;
using platform::headsetplatform::PresenceStatus;
using platform::headsetplatform::RoomInviteNotification;
using LogLevel = TesselLoggingView::LogLevel;

void LogMultiplayer(const std::string& text, LogLevel level = LogLevel::Info) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, level);
}

}  // namespace

void TesselInvitationsController::Init() {
    platform::Ref<TesselInvitationsController> self(this);
    PlatformClient::Current().SetRoomInviteReceivedHandler(
        [self](const Message<RoomInviteNotification>& message) {
            if (self) {
                self->InviteReceivedCallback(message);
            }
        });
}

void TesselInvitationsController::OnEnable() {
    // Paired with the removal in OnDisable, so the dock event does not call a disabled controller.
    Seam<QuickMenuView>::Get().m_OnDockOpened.Add(this, &TesselInvitationsController::ResetInviteStatus);
}

void TesselInvitationsController::OnDisable() {
    Seam<QuickMenuView>::Get().m_OnDockOpened.Remove(this, &TesselInvitationsController::ResetInviteStatus);
}

// --- the list ---

void TesselInvitationsController::GetInvitableUsers() {
    platform::Ref<TesselInvitationsController> self(this);
    PlatformClient::Current().GetInvitableUsers([self](const Message<std::vector<PlatformUser>>& message) {
        if (self) {
            self->OnInvitableUsers(message);
        }
    });
}

void TesselInvitationsController::OnInvitableUsers(const Message<std::vector<PlatformUser>>& message) {
    // A failed request leaves the rows of the last good answer in place.
    if (message.IsError()) {
        LogMultiplayer("Error on getting invitable users " + message.GetError().message, LogLevel::Error);
        return;
    }
    for (const PlatformUser& user : message.Data()) {
        bool listed = activeUserDict.count(user.userName) > 0;
        // Merging by name keeps existing rows, and with them their invite status, across the
        // repeated refreshes. An online user already listed or an offline one not listed needs no
        // change.
        if (user.presenceStatus == PresenceStatus::Online && !listed) {
            InvitationListEntry* row = CreateListEntryForUser(user);
            activeUserDict[user.userName] = {user, platform::Ref<InvitationListEntry>(row)};
            ShowPanelInfo(false);
        } else if (user.presenceStatus == PresenceStatus::Offline && listed) {
            RemoveEntryForUser(user);
        }
    }
    // This runs before the empty check on purpose. If the one online user is already in the room,
    // their row is made and the line hidden, then the row is removed, the dictionary is empty and
    // the line is shown again.
    RemoveRowsOfPlayersInTheRoom();
    if (activeUserDict.empty()) {
        ShowPanelInfo(true);
    }
}

// Nobody already in the room is offered: a player's relay name is their platform user name.
void TesselInvitationsController::RemoveRowsOfPlayersInTheRoom() {
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    if (!room) {
        return;
    }
    // Names are collected first because RemoveEntryForUser erases from activeUserDict, which must
    // not happen while the loop above walks over it.
    std::vector<std::string> inRoom;
    for (const auto& [userName, listed] : activeUserDict) {
        for (const auto& [actor, player] : room->players) {
            if (player.nickName == userName) {
                inRoom.push_back(userName);
                break;
            }
        }
    }
    for (const std::string& userName : inRoom) {
        RemoveEntryForUser(userName);
    }
}

void TesselInvitationsController::ShowPanelInfo(bool shown) {
    SecondaryQuickMenuBehaviour* menu = SecondaryQuickMenuBehaviour::Instance();
    if (menu && menu->multiplayerPanelInfo) {
        menu->multiplayerPanelInfo->entity()->SetActive(shown);
    }
}

InvitationListEntry* TesselInvitationsController::CreateListEntryForUser(const PlatformUser& user) {
    auto* row =
        CreateListRow<InvitationListEntry>(m_InvitableUserPrefab, m_InvitableUsersContentTransform.Get());
    row->SetupForUser(user);
    return row;
}

void TesselInvitationsController::RemoveEntryForUser(const PlatformUser& user) {
    auto listed = activeUserDict.find(user.userName);
    if (listed == activeUserDict.end()) {
        return;
    }
    // The row's entity may already be gone; the dictionary entry is erased either way, so the user
    // can be listed again later.
    if (listed->second.second) {
        platform::Destroy(listed->second.second->entity());
    }
    activeUserDict.erase(listed);
}

void TesselInvitationsController::RemoveEntryForUser(const std::string& userName) {
    auto listed = activeUserDict.find(userName);
    if (listed != activeUserDict.end()) {
        // The copy keeps the argument valid while the entry it came from is being erased.
        PlatformUser user = listed->second.first;
        RemoveEntryForUser(user);
    }
}

void TesselInvitationsController::ResetInviteStatus() {
    // Runs when the dock opens and puts each row that still exists back to Online, whatever status
    // an earlier invitation left on it.
    for (auto& [userName, listed] : activeUserDict) {
        if (listed.second) {
            listed.second->SetActivityStatus(ActivityStatus::Online);
        }
    }
}

// --- inviting ---

void TesselInvitationsController::InviteUser(const PlatformUser& user, const std::string& inviteToken) {
    const std::optional<std::string>& current = *MultiplayerPhotonOculusController::CurrentOculusRoomId;
    // The room id is kept as optional text, while the platform wants a number. A text of 123 gives
    // 123; a missing id or one that is not a number gives no value, and the invitation fails
    // before anything is sent.
    std::optional<uint64_t> roomId = current ? platform::text::TryParseUInt64(*current) : std::nullopt;
    if (!roomId) {
        LogMultiplayer("Cannot invite " + user.userName + ": the room " + current.value_or("(none)") +
                           " is not a platform room",
                       LogLevel::Error);
        InviteFailed(user.userName);
        return;
    }
    platform::Ref<TesselInvitationsController> self(this);
    // The answer arrives later, so the callback takes its own copy of the name instead of relying
    // on the caller's user record.
    std::string userName = user.userName;
    PlatformClient::Current().InviteUser(
        *roomId, inviteToken, [self, userName](const Message<PlatformRoom>& message) {
            // Logging and analytics do not need the controller; it is tested just before the row
            // is reset.
            if (message.IsError()) {
                LogMultiplayer("Error sending invite " + message.GetError().message, LogLevel::Error);
                if (self) {
                    self->InviteFailed(userName);
                }
                return;
            }
            Seam<AnalyticsView>::Get().WriteEvent("InvitedUser", userName, std::nullopt);
            LogMultiplayer("Successfully invited user " + userName);
        });
}

void TesselInvitationsController::InviteFailed(const std::string& userName) {
    auto listed = activeUserDict.find(userName);
    // A list refresh may have removed the row while the invitation was under way, in which case
    // there is nothing to reset.
    if (listed != activeUserDict.end() && listed->second.second) {
        listed->second.second->SetActivityStatus(ActivityStatus::Online);
    }
}

// --- receiving ---

void TesselInvitationsController::InviteReceivedCallback(const Message<RoomInviteNotification>& message) {
    // Errors are logged once here, and accepting moves to the room through the home scene's
    // controller.
    ReceivedInvitation::Handle(message, 1, &ReceivedInvitation::JoinInHomeScene);
}

}  // namespace tessel
