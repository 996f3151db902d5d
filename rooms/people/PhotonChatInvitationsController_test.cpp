/*
 * Exercises the chat exchange between simulated users, each with their own scene, chat client and
 * notification panel. Code that touches a user's objects goes through people.Run with that user's
 * index, and the Step calls let time pass so that messages arrive. Indexes count from 0 and names
 * from 1: index 0 is tessel.user1, whose panel is panelOfA, and index 1 is tessel.user2. Outcomes
 * are read from the panels, the room names and the captured log.
 */
#include "rooms/people/PhotonChatInvitationsController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/testing/LogCapture.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/testing/RoomsFixture.h"

namespace tessel {
namespace {

using platform::headsetplatform::PlatformService;
using platform::relay::ChatDebugLevel;
using platform::relay::Value;
using testing::RoomsFixture;
using testing::RoomsFixtureOptions;

// The room controller and the chat controller in every home scene.
RoomsFixtureOptions WithChat(bool localFiles = false) {
    RoomsFixtureOptions options;
    options.roomController = true;
    options.localFiles = localFiles;
    options.homeExtras = [] {
        platform::Entity::Create("ChatInvitations")->AddComponent<PhotonChatInvitationsController>();
    };
    return options;
}

// Searches afresh on every call, within the given user's world, so no pointer is kept between
// steps. It may be called inside another Run, as StartChats does, and the component must exist
// because the result is dereferenced unchecked.
PhotonChatInvitationsController& Chat(RoomsFixture& people, size_t index) {
    PhotonChatInvitationsController* chat = nullptr;
    people.Run(index, [&chat] { chat = platform::FindFirst<PhotonChatInvitationsController>(); });
    return *chat;
}

// Everyone waits in a relay room and is connected to the chat as their user name.
void StartChats(RoomsFixture& people) {
    // The ASSERT macros need a function returning void, and a failure here leaves only this
    // helper, not the test that called it.
    ASSERT_TRUE(people.StepUntilEveryoneIsInARelayRoom());
    for (size_t i = 0; i < people.Size(); ++i) {
        people.Run(i, [&] { Chat(people, i).Init(people[i].userName); });
    }
    ASSERT_TRUE(people.StepUntil([&] { return Chat(people, 0)._ChatClient->CanChat(); }));
}

TEST(PhotonChatInvitationsController, AnAllowedRequestBringsTheAskerIntoTheSharedRoomAndADenialIsShown) {
    RoomsFixture people(2, WithChat());
    people.MakeFriends(0, 1);
    StartChats(people);
    // The two start in different rooms, so their equal names further down can only come from the
    // join.
    ASSERT_NE(people.RelayRoomName(0), people.RelayRoomName(1));
    EXPECT_EQ(Chat(people, 0)._ChatClient->ChatRegion(), "US");

    people.Run(1, [&] { Chat(people, 1).SendJoinRequest("tessel.user1"); });
    auto& panelOfA = *people[0].fakes.notifications;
    ASSERT_TRUE(people.StepUntil([&] { return panelOfA.IsVisible(); }));
    EXPECT_EQ(panelOfA.Shown()->HeaderText, "Request to Join!");
    EXPECT_EQ(panelOfA.Shown()->MessageText, "tessel.user2 would like to join.");
    EXPECT_EQ(panelOfA.Shown()->AcceptButtonText, "Allow");
    EXPECT_EQ(panelOfA.Shown()->CancelButtonText, "Deny");

    platform::testing::LogCapture log;
    people.Run(0, [&] { panelOfA.Accept(); });
    ASSERT_TRUE(people.StepUntil([&] { return people.RelayRoomName(1) == people.RelayRoomName(0); }, 3.0));
    // The allow carries the platform room id, yet it is compared with the relay room's name: the
    // two are the same text here.
    EXPECT_TRUE(log.Contains("[Multiplayer] Private message is: Allow|" + people.RelayRoomName(0)));
    EXPECT_EQ(people.PlatformRoomId(1), people.PlatformRoomId(0));

    // The first allow used up the earlier request, so a new one is sent to be denied. Both users
    // already share a room, which does not stop the request from being shown.
    people.Run(1, [&] { Chat(people, 1).SendJoinRequest("tessel.user1"); });
    ASSERT_TRUE(people.StepUntil([&] { return panelOfA.IsVisible(); }));
    people.Run(0, [&] { panelOfA.Cancel(); });
    auto& panelOfB = *people[1].fakes.notifications;
    ASSERT_TRUE(people.StepUntil([&] { return panelOfB.IsVisible(); }));
    EXPECT_EQ(panelOfB.Shown()->HeaderText, "Request Denied");
    EXPECT_EQ(panelOfB.Shown()->MessageText, "tessel.user1 did not accept your request to join.");
    EXPECT_EQ(panelOfB.Shown()->AcceptButtonText, "Ok");
    EXPECT_FALSE(panelOfB.CancelButtonShown());
}

TEST(PhotonChatInvitationsController, ReceivedMessages) {
    RoomsFixture people(2, WithChat(true));
    StartChats(people);
    platform::testing::LogCapture log;
    // Sends as tessel.user2 to tessel.user1 and steps two frames for delivery. The log is cleared
    // first, so the expectations after each call see only what that message caused.
    auto receive = [&](const Value& message) {
        log.Clear();
        people.Run(1, [&] { Chat(people, 1)._ChatClient->SendPrivateMessage("tessel.user1", message); });
        people.StepFrames(2);
    };
    const std::string from = "[Multiplayer] Private message received from: tessel.user2";
    auto& panelOfA = *people[0].fakes.notifications;

    receive("Invite|123");
    EXPECT_THAT(log.Texts(), ::testing::ElementsAre(from, "[Multiplayer] Private message is: Invite|123"));
    EXPECT_FALSE(panelOfA.IsVisible());

    receive(123);
    // Both log lines for a received string contain the word "message", so its absence shows that
    // the number was dropped before them.
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find("message"), std::string::npos) << line;
    }

    // Nobody asked tessel.user2 to let us in: the allow is ignored.
    receive("Allow|5");
    EXPECT_TRUE(log.ContainsPrefix("[Multiplayer] Ignoring an allow from tessel.user2"));
    EXPECT_TRUE(log.Contains("[Multiplayer] Private message is: Allow|5"));
    EXPECT_FALSE(log.ContainsPrefix("[Multiplayer] JOINING EXISTING ROOM"));

    // Asked, an allow without a room number joins nothing, and it used up the one answer.
    people.Run(0, [&] { Chat(people, 0).SendJoinRequest("tessel.user2"); });
    receive("Allow|abc");
    // The request was on record, so the allow passes the sender check and fails only at parsing
    // "abc". The entry is gone by then, which is why the valid "Allow|5" below is ignored.
    EXPECT_FALSE(log.ContainsPrefix("[Multiplayer] Ignoring an allow"));
    EXPECT_FALSE(log.ContainsPrefix("[Multiplayer] JOINING EXISTING ROOM"));
    receive("Allow|5");
    EXPECT_TRUE(log.ContainsPrefix("[Multiplayer] Ignoring an allow from tessel.user2"));
    EXPECT_FALSE(log.ContainsPrefix("[Multiplayer] JOINING EXISTING ROOM"));

    // Answered in local-files mode, the allow carries the fixed room name.
    receive("JoinRequest");
    ASSERT_TRUE(panelOfA.IsVisible());
    log.Clear();
    people.Run(0, [&] { panelOfA.Accept(); });
    people.StepFrames(2);
    // This line is logged by tessel.user2, who receives the answer. No request of theirs is on
    // record, so the allow is logged without a join.
    EXPECT_TRUE(log.Contains("[Multiplayer] Private message is: Allow|DEVROOM"));

    log.Clear();
    // The listener method is called directly, one call for each level, to check that the levels
    // reach the log unchanged and in order.
    people.Run(0, [&] {
        PhotonChatInvitationsController& chat = Chat(people, 0);
        chat.DebugReturn(ChatDebugLevel::Error, "chat error");
        chat.DebugReturn(ChatDebugLevel::Warning, "chat warning");
        chat.DebugReturn(ChatDebugLevel::Info, "chat info");
    });
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, platform::LogLevel::Error);
    EXPECT_EQ(lines[1].level, platform::LogLevel::Warning);
    EXPECT_EQ(lines[2].level, platform::LogLevel::Info);
    EXPECT_EQ(lines[2].text, "chat info");
}

TEST(PhotonChatInvitationsController, DestroyingTheComponentDisconnectsItsChat) {
    RoomsFixture people(1, WithChat());
    StartChats(people);
    // This second shared pointer keeps the client alive after OnDestroy resets the component's
    // own, so that its state can still be read.
    std::shared_ptr<platform::relay::ChatClient> client = Chat(people, 0)._ChatClient;
    people.Run(0, [&] { platform::Destroy(Chat(people, 0).entity()); });
    people.StepFrames(1);
    EXPECT_EQ(client->State(), platform::relay::ChatState::Disconnected);
}

}  // namespace
}  // namespace tessel
