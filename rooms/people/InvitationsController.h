/*
 * Declares the state and the entry points behind a single list that shows either lobby friends or
 * invitable users. The two optional lists are filled by separate callbacks, and friend rows need
 * both of them. The remaining members are scene references, template names and a flag for the
 * first showing.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/SceneSingleton.h"
#include "platform/core/Ref.h"
#include "platform/headsetplatform/PlatformRecords.h"
#include "platform/relay/RelayTypes.h"

namespace platform {
// Used here only through Ref, so the declaration is enough and the .cpp includes the full type.
class Entity;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

// Needed only for the pointers returned by the row-making methods.
class InvitationListEntry;
class RoomListEntry;

// An older invitations list: the friends found in the relay lobby's rooms (one row per friend, with
// the room's owner) and the invitable users. Nothing starts it; it answers the lobby's room lists
// while a scene carries it.
class InvitationsController : public SceneSingleton<InvitationsController> {
public:
    // Scene-set.
    std::string m_CurrentFriendsOnlinePrefab;
    // Switched as a pair with the next panel by ShowInvitablePanels; an error answer changes
    // neither.
    platform::Ref<platform::Entity> m_InvitableUsersPanel;
    platform::Ref<platform::Entity> m_NoInvitableUsersPanel;
    // Parent of both kinds of row. Each rebuild destroys all of its children, so nothing permanent
    // can be placed under it.
    platform::Ref<platform::Entity> m_ListContentTransform;
    platform::Ref<platform::ui::Text> m_HeaderText;
    // This and the next are template names for CreateListRow, which falls back to a plain object
    // when it finds no template.
    std::string m_InvitableUserEntryPrefab;
    std::string m_RoomListEntryPrefab;
    platform::Ref<platform::Entity> m_LoadingIndicatorObj;

    // No value means that no room list has come yet, which is different from an empty one: only
    // the first makes SetupAvailableFriendsList hide the list.
    std::optional<std::vector<platform::relay::RoomInfo>> _LatestRoomList;
    std::optional<std::vector<platform::headsetplatform::PlatformUser>> _FriendsList;
    // True until the first friend row is made, and not set again after that.
    bool _ShouldShowImmediately = true;

    void Init();
    void GetInvitableUsers();
    void CheckForAvailableRooms();
    void SetupAvailableFriendsList();
    void SetupForNoUsers();
    void GetFriendsCallback(
        const platform::headsetplatform::Message<std::vector<platform::headsetplatform::PlatformUser>>&
            message);
    RoomListEntry* CreateListEntryForRoom(const std::string& friendName, const std::string& ownerName,
                                          const std::string& roomId);
    InvitationListEntry* CreateListEntryForUser(const platform::headsetplatform::PlatformUser& user);
    void GenerateInvitableUsersList(const std::vector<platform::headsetplatform::PlatformUser>& users);
    void ClearListTransform();
    void InviteReceivedCallback(
        const platform::headsetplatform::Message<platform::headsetplatform::RoomInviteNotification>& message);
    void OnReceivedRoomListUpdate(const std::vector<platform::relay::RoomInfo>& rooms);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInvitableUsers(
        const platform::headsetplatform::Message<std::vector<platform::headsetplatform::PlatformUser>>&
            message);
    void ShowInvitablePanels(bool anyone);
};

}  // namespace tessel
