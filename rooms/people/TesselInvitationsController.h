#pragma once

#include <map>
#include <string>
#include <utility>

#include "app/SceneSingleton.h"
#include "platform/core/Ref.h"
#include "platform/headsetplatform/PlatformRecords.h"

namespace platform {
class Entity;
}

namespace tessel {

class InvitationListEntry;

// The home scene's invitations: the list of friends who are online and not in the room, each with
// an invite button, and the answer to an invitation received here ("Join" moves the shared room).
// It sits under the room controller, which calls Init when it wakes.
class TesselInvitationsController : public SceneSingleton<TesselInvitationsController> {
public:
    using ListedUser = std::pair<platform::headsetplatform::PlatformUser, platform::Ref<InvitationListEntry>>;

    // Scene-set: the row template and the container rows are created under.
    std::string m_InvitableUserPrefab;
    platform::Ref<platform::Entity> m_InvitableUsersContentTransform;
    // By user name: one row per listed friend.
    std::map<std::string, ListedUser> activeUserDict;

    // Takes over the platform's invitation-received notification.
    void Init();
    // Asks the platform for the invitable users and adds and removes rows to match.
    void GetInvitableUsers();
    // Invites the user into the current platform room; a row whose invitation could not go out
    // can be clicked again.
    void InviteUser(const platform::headsetplatform::PlatformUser& user, const std::string& inviteToken);
    void RemoveEntryForUser(const platform::headsetplatform::PlatformUser& user);
    void RemoveEntryForUser(const std::string& userName);
    InvitationListEntry* CreateListEntryForUser(const platform::headsetplatform::PlatformUser& user);
    // Every row back to "Invite to Tessel" (when the dock opens).
    void ResetInviteStatus();
    void InviteReceivedCallback(
        const platform::headsetplatform::Message<platform::headsetplatform::RoomInviteNotification>& message);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInvitableUsers(
        const platform::headsetplatform::Message<std::vector<platform::headsetplatform::PlatformUser>>&
            message);
    void RemoveRowsOfPlayersInTheRoom();
    void ShowPanelInfo(bool shown);
    // The row of a user whose invitation did not go out, back to clickable.
    void InviteFailed(const std::string& userName);
};

}  // namespace tessel
