/*
 * Fills one list in two ways: with friends found in the relay lobby's rooms, or with users who can
 * be invited. The room list and the friends list arrive separately; each is stored and
 * SetupAvailableFriendsList then rebuilds the rows from both, so either may come first.
 * GetInvitableUsers asks the platform, and the answer goes through OnInvitableUsers to
 * GenerateInvitableUsersList. Both ways clear and refill m_ListContentTransform, so whichever runs
 * later replaces the other's rows. Room lists are received from Awake on, while Init requests the
 * users and sets the handler for received invitations.
 */
#include "rooms/people/InvitationsController.h"

#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/relay/RelayClient.h"
#include "platform/ui/Text.h"
#include "rooms/people/InvitationListEntry.h"
#include "rooms/people/ListRow.h"
#include "rooms/people/ReceivedInvitation.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/room/RoomListEntry.h"

namespace tessel {

namespace {

using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformClient;
using platform::headsetplatform::PlatformUser;
using platform::headsetplatform::PresenceStatus;
using platform::headsetplatform::RoomInviteNotification;
using LogLevel = TesselLoggingView::LogLevel;

void LogMultiplayer(const std::string& text, LogLevel level = LogLevel::Info) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, level);
}

// An empty reference is skipped, so callers can pass scene objects that were never assigned.
void SetShown(const platform::Ref<platform::Entity>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void InvitationsController::Awake() {
    platform::relay::RelayClient::Current().OnRoomListUpdate.Add(
        this, &InvitationsController::OnReceivedRoomListUpdate);
}

void InvitationsController::OnDestroy() {
    // Undoes the Add in Awake with the same object and method; otherwise the relay client's event
    // would keep a handler for a destroyed controller.
    platform::relay::RelayClient::Current().OnRoomListUpdate.Remove(
        this, &InvitationsController::OnReceivedRoomListUpdate);
}

void InvitationsController::Init() {
    GetInvitableUsers();
    // The platform client may hold the handler for longer than this controller lives. The captured
    // reference is tested on each call and turns the handler into a no-op once the controller is
    // gone, where a plain pointer would dangle.
    platform::Ref<InvitationsController> self(this);
    PlatformClient::Current().SetRoomInviteReceivedHandler(
        [self](const Message<RoomInviteNotification>& message) {
            if (self) {
                self->InviteReceivedCallback(message);
            }
        });
}

// --- friends in the lobby's rooms ---

void InvitationsController::OnReceivedRoomListUpdate(const std::vector<platform::relay::RoomInfo>& rooms) {
    LogMultiplayer("Got room list");
    // Kept whole, in place of the earlier list, so that a friends list arriving later can still be
    // matched against it.
    _LatestRoomList = rooms;
    SetupAvailableFriendsList();
}

void InvitationsController::GetFriendsCallback(const Message<std::vector<PlatformUser>>& message) {
    // After an error the earlier friends list and the rows made from it stay as they are.
    if (message.IsError()) {
        LogMultiplayer("Error retrieving friends", LogLevel::Error);
        return;
    }
    LogMultiplayer("Got friends list");
    _FriendsList = message.Data();
    SetupAvailableFriendsList();
}

void InvitationsController::CheckForAvailableRooms() {
    SetupAvailableFriendsList();
    // The rebuild may just have hidden the list for lack of data; this shows it either way.
    SetShown(m_ListContentTransform, true);
}

void InvitationsController::SetupAvailableFriendsList() {
    if (m_HeaderText) {
        m_HeaderText->SetText("Online Friends");
    }
    // Cleared before the data is checked, so no old rows are left behind when one of the lists is
    // missing.
    ClearListTransform();
    // Tests whether the lists have arrived, not whether they hold anything. An empty list passes,
    // gives no rows and does not hide the list.
    if (!_LatestRoomList || !_FriendsList) {
        SetupForNoUsers();
        return;
    }
    for (const platform::relay::RoomInfo& room : *_LatestRoomList) {
        const platform::relay::Value& listed = room.customProperties;
        auto owner = listed.find(MultiplayerPhotonOculusController::OwnerOculusIdKey);
        // The properties are loosely typed, so the type is checked before reading. A missing or
        // non-text owner only leaves the owner's name empty, but a room without a text user list
        // is skipped altogether.
        std::string ownerName = owner != listed.end() && owner->is_string() ? owner->get<std::string>() : "";
        auto users = listed.find(MultiplayerPhotonOculusController::UserListKey);
        if (users == listed.end() || !users->is_string()) {
            continue;
        }
        // Rows follow the order of the rooms and then of each user list, not that of the friends.
        // The list "grandma|tom" with the friends tom, grandma and ann gives grandma, then tom,
        // and nothing for ann. A friend listed in two rooms gets a row for each.
        for (const std::string& name :
             MultiplayerPhotonOculusController::SplitUserList(users->get<std::string>())) {
            for (const PlatformUser& friendUser : *_FriendsList) {
                if (friendUser.userName != name) {
                    continue;
                }
                CreateListEntryForRoom(friendUser.userName, ownerName, room.name);
                // Works once: the first row ever made shows the list and clears the flag. After
                // that, only CheckForAvailableRooms shows it again.
                if (_ShouldShowImmediately) {
                    SetShown(m_ListContentTransform, true);
                    _ShouldShowImmediately = false;
                }
            }
        }
    }
    SetShown(m_LoadingIndicatorObj, false);
}

void InvitationsController::SetupForNoUsers() {
    SetShown(m_ListContentTransform, false);
}

RoomListEntry* InvitationsController::CreateListEntryForRoom(const std::string& friendName,
                                                             const std::string& ownerName,
                                                             const std::string& roomId) {
    auto* row = CreateListRow<RoomListEntry>(m_RoomListEntryPrefab, m_ListContentTransform.Get());
    row->Setup(friendName, ownerName, roomId);
    return row;
}

void InvitationsController::ClearListTransform() {
    if (!m_ListContentTransform) {
        return;
    }
    for (platform::Entity* child : m_ListContentTransform->Children()) {
        platform::Destroy(child);
    }
}

// --- invitable users ---

void InvitationsController::GetInvitableUsers() {
    // The old rows go before the request is sent, so the loading indicator does not stand beside
    // outdated users.
    ClearListTransform();
    SetShown(m_LoadingIndicatorObj, true);
    platform::Ref<InvitationsController> self(this);
    PlatformClient::Current().GetInvitableUsers([self](const Message<std::vector<PlatformUser>>& message) {
        if (self) {
            self->OnInvitableUsers(message);
        }
    });
}

void InvitationsController::OnInvitableUsers(const Message<std::vector<PlatformUser>>& message) {
    // Comes before the checks so that the indicator disappears for an error, an empty answer and a
    // filled one alike.
    SetShown(m_LoadingIndicatorObj, false);
    if (message.IsError()) {
        LogMultiplayer("Error on getting invitable users " + message.GetError().message, LogLevel::Error);
        LogMultiplayer("Error on getting invitable users " + message.GetError().message, LogLevel::Error);
        return;
    }
    if (message.Data().empty()) {
        ShowInvitablePanels(false);
        return;
    }
    GenerateInvitableUsersList(message.Data());
}

// Each user whose status is anything but Offline gets a row. Of three users with two offline, one
// row is made and the panel for invitable users is shown; if all three are offline, the result is
// the same panel as for an empty answer.
void InvitationsController::GenerateInvitableUsersList(const std::vector<PlatformUser>& users) {
    ClearListTransform();
    bool anyone = false;
    for (const PlatformUser& user : users) {
        if (user.presenceStatus != PresenceStatus::Offline) {
            CreateListEntryForUser(user);
            anyone = true;
        }
    }
    ShowInvitablePanels(anyone);
}

InvitationListEntry* InvitationsController::CreateListEntryForUser(const PlatformUser& user) {
    auto* row = CreateListRow<InvitationListEntry>(m_InvitableUserEntryPrefab, m_ListContentTransform.Get());
    row->SetupForUser(user);
    return row;
}

// Switches the two panels against each other, so that they are never both turned on here.
void InvitationsController::ShowInvitablePanels(bool anyone) {
    SetShown(m_InvitableUsersPanel, anyone);
    SetShown(m_NoInvitableUsersPanel, !anyone);
}

void InvitationsController::InviteReceivedCallback(const Message<RoomInviteNotification>& message) {
    ReceivedInvitation::Handle(message, 2, &ReceivedInvitation::JoinInHomeScene);
}

}  // namespace tessel
