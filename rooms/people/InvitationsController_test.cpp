/*
 * Tests two components on simulated devices: the friend rows of InvitationsController, and the
 * handlers of OculusApiManager. The first test calls the controller's public callbacks directly
 * with made-up lists, so it needs no answer from the relay or the platform. The second signs a
 * user in to the shared platform service and steps the simulation between its checks, because the
 * component's start, the scene load and the accepted invitation take effect in later frames.
 */
#include "rooms/people/InvitationsController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Text.h"
#include "rooms/people/OculusApiManager.h"
#include "rooms/room/MirtRoomManager.h"
#include "rooms/room/RoomListEntry.h"

namespace tessel {
namespace {

using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformUser;
using platform::relay::RoomInfo;

// Only the name is filled in, because the controller matches friends by userName alone.
PlatformUser Friend(const std::string& userName) {
    PlatformUser user;
    user.userName = userName;
    return user;
}

// The user list is a loosely typed value and not a string, so that a test can also pass something
// that is not text. The key names have to equal the controller's OwnerOculusIdKey and UserListKey.
RoomInfo LobbyRoom(const std::string& name, const std::string& owner, const platform::relay::Value& users) {
    RoomInfo room;
    room.name = name;
    room.customProperties = {{"OwnerOculusId", owner}, {"UserList", users}};
    return room;
}

TEST(InvitationsController, TheLobbysRoomsGiveOneRowPerFriendInTheirUserLists) {
    platform::Simulation simulation;
    simulation.AddDevice().Run([&] {
        platform::testing::LogCapture log;
        platform::Entity* list = platform::Entity::Create("List");
        auto* controller = platform::Entity::Create("Invitations")->AddComponent<InvitationsController>();
        controller->m_ListContentTransform = platform::Ref<platform::Entity>(list);
        controller->m_HeaderText = platform::Ref<platform::ui::Text>(
            platform::Entity::Create("Header")->AddComponent<platform::ui::Text>());
        // With no template of this name, CreateListRow makes a plain object and adds the
        // RoomListEntry itself, so the test needs no scene assets.
        controller->m_RoomListEntryPrefab = "Tests/NoSuchRow";

        // A room list alone is not enough: without friends the list is hidden.
        controller->OnReceivedRoomListUpdate({LobbyRoom("4000000000000001", "grandma", "grandma|tom")});
        EXPECT_TRUE(log.Contains("[Multiplayer] Got room list"));
        EXPECT_FALSE(list->ActiveSelf());
        EXPECT_EQ(controller->m_HeaderText->GetText(), "Online Friends");

        // The friends come in a different order from the room's user list, and ann is in no room.
        // The expected rows, grandma and then tom, show that the room decides the order and that
        // ann gets none.
        controller->GetFriendsCallback(
            Message<std::vector<PlatformUser>>::Ok({Friend("tom"), Friend("grandma"), Friend("ann")}));
        EXPECT_TRUE(log.Contains("[Multiplayer] Got friends list"));
        // The earlier call made no row, so _ShouldShowImmediately was still true and the first row
        // made here turned the list back on.
        EXPECT_TRUE(list->ActiveSelf());
        std::vector<std::string> rows;
        for (platform::Entity* child : list->Children()) {
            auto* row = child->GetComponent<RoomListEntry>();
            rows.push_back(row->_FriendName + " in " + row->_RoomId + " of " + row->_RoomOwnerName);
        }
        EXPECT_THAT(rows, ::testing::ElementsAre("grandma in 4000000000000001 of grandma",
                                                 "tom in 4000000000000001 of grandma"));

        // A newer list replaces the rows; a room whose user list is not text gives none.
        controller->OnReceivedRoomListUpdate(
            {LobbyRoom("4000000000000002", "ann", "ann"), LobbyRoom("4000000000000003", "bob", 7)});
        // Counts rows by room id and not by the number of children, so earlier rows still listed
        // under the parent do not disturb the result. Only ann is in the newer room, hence 1.
        size_t live = 0;
        for (platform::Entity* child : list->Children()) {
            live += child->GetComponent<RoomListEntry>()->_RoomId == "4000000000000002";
        }
        EXPECT_EQ(live, 1u);
    });
}

TEST(OculusApiManager, ItsAcceptedInvitationHandlerReplacesTheRoomManagersAndCallbacksRunAfterSceneLoads) {
    platform::Simulation simulation;
    auto& device = simulation.AddDevice();
    // Limits the registration to one per process, even when the test is repeated within the same
    // run.
    static std::once_flag registered;
    std::call_once(registered, [] { platform::SceneRegistry::Register("OculusApiManagerTest", 9, [] {}); });
    // Declared outside device.Run because the callbacks capture both vectors by reference and run
    // in later steps.
    std::vector<std::string> accepted;
    std::vector<std::string> users;
    // The user has to be signed in before the component starts, since its Start asks for the
    // logged-in user.
    device.Run([&] {
        auto& client = platform::headsetplatform::PlatformClient::Current();
        PlatformUser user;
        user.id = 1000000000000001u;
        user.userName = "grandma";
        user.inviteToken = "invite-grandma";
        platform::headsetplatform::PlatformService::Shared().AddUser(user);
        client.Initialize("3000000000000001");
        client.SignIn(user.id);
    });
    std::unique_ptr<MirtRoomManager> manager;
    device.Run([&] {
        // Made before the component, so that the handler set in OculusApiManager::Start comes
        // second and replaces the manager's.
        manager = std::make_unique<MirtRoomManager>([](const std::string&) {});
        platform::Entity* object = platform::Entity::Create("Api");
        // Without this the scene load below would destroy the component, and its OnDestroy would
        // remove the very handler whose second RunCallbacks call is checked.
        platform::KeepAcrossLoads(object);
        auto* api = object->AddComponent<OculusApiManager>();
        api->m_RoomInviteAcceptedCallback = [&accepted](const std::string& room) {
            accepted.push_back(room);
        };
        api->m_GetLoggedInUserCallback = [&users](const PlatformUser& user) {
            users.push_back(user.userName);
        };
    });
    // The first frame runs Start, which calls RunCallbacks once. The scene load later raises the
    // count from 1 to 2.
    simulation.Step(1.0 / 72.0);
    int first = 0;
    device.Run([&] { first = platform::headsetplatform::PlatformClient::Current().RunCallbacksCalls(); });
    EXPECT_EQ(first, 1) << "on its first frame";
    simulation.Step(1.0 / 72.0);
    EXPECT_EQ(users, std::vector<std::string>{"grandma"});

    device.Run([] { platform::SceneManager::Current().LoadScene("OculusApiManagerTest"); });
    simulation.Step(1.0 / 72.0);
    device.Run([&] {
        EXPECT_EQ(platform::headsetplatform::PlatformClient::Current().RunCallbacksCalls(), 2)
            << "after the load";
    });

    // An accepted invitation reaches the component, not the room manager made before it.
    auto& service = platform::headsetplatform::PlatformService::Shared();
    PlatformUser inviter;
    inviter.id = 1000000000000002u;
    inviter.userName = "tom";
    service.AddUser(inviter);
    uint64_t room =
        service.CreatePrivateRoom(inviter.id, platform::headsetplatform::RoomJoinPolicy::Everyone, 4, false)
            .Data()
            .id;
    // The token is the one given to the signed-in user above, so the invitation is addressed to
    // grandma.
    ASSERT_FALSE(service.Invite(inviter.id, room, "invite-grandma", 0).IsError());
    device.Run(
        [&] { platform::headsetplatform::PlatformClient::Current().AcceptInvitation(9000000000000001u); });
    simulation.Step(1.0 / 72.0);
    // The room's id arrives as text, so the number is converted before comparing.
    EXPECT_EQ(accepted, std::vector<std::string>{std::to_string(room)});
    // Still zero, which shows that the manager's own handler was not called.
    EXPECT_EQ(manager->_InvitedRoomId, 0u);
    // Released inside the device's run, as it was made, and before the service is reset.
    device.Run([&] { manager.reset(); });
    // The service is shared, so users and rooms left in it could be seen by later tests.
    service.Reset();
}

}  // namespace
}  // namespace tessel
