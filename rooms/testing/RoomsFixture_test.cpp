/*
 * Tests the fixture and its fakes: meeting in and dropping out of a relay room, the platform's
 * friend rule, seams per device, and the position and notification fakes. Each test builds its own
 * people and uses Run for whatever depends on the current device, such as RelayClient::Current()
 * or Seam lookups. Where a change has to reach another device, the simulation is stepped before
 * the result is read.
 */
#include "rooms/testing/RoomsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/relay/RelayClient.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RelayPeers.h"

namespace tessel::testing {
namespace {

using platform::relay::DisconnectCause;
using platform::relay::RelayClient;
using Position::UserPosition;
using ::testing::ElementsAre;

TEST(RoomsFixtureTest, ThreePeopleMeetInOneRelayRoomWithinTwoSeconds) {
    RoomsFixture people(3);
    ASSERT_TRUE(people.JoinEveryoneToRelayRoom("4000000000000001"));
    // One more frame for the last join to reach the clients that were already in the room.
    people.StepFrames(1);
    // Simulated time, not wall time: 2 s are 144 frames at 72 a second.
    EXPECT_LE(people.ElapsedSeconds(), 2.0);
    for (size_t i = 0; i < people.Size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(people.RelayPlayerCount(i), 3);
    }
}

TEST(RoomsFixtureTest, ADroppedPersonIsSeenLeavingAndRejoinsAtOnce) {
    RoomsFixture people(3);
    ASSERT_TRUE(people.JoinEveryoneToRelayRoom("4000000000000001"));
    std::vector<std::string> left;
    // Only the two who stay listen for the departure; the dropped person listens for the
    // disconnection instead.
    for (size_t i : {0u, 1u}) {
        people.Run(i, [&left] {
            RelayClient::Current().OnPlayerLeftRoom.Add(
                [&left](const platform::relay::Player& p) { left.push_back(p.nickName); });
        });
    }
    std::vector<DisconnectCause> causes;
    people.Run(2, [&causes] {
        RelayClient::Current().OnDisconnected.Add([&causes](DisconnectCause c) { causes.push_back(c); });
    });

    ASSERT_TRUE(people.LoseRelayConnection(2));
    people.StepFrames(1);
    // One entry from each of the two listeners, both naming the third person by the nickname given
    // on joining.
    EXPECT_THAT(left, ElementsAre("tessel.user3", "tessel.user3"));
    EXPECT_THAT(causes, ElementsAre(DisconnectCause::ConnectionLost));
    EXPECT_EQ(people.RelayPlayerCount(0), 2);

    ASSERT_TRUE(people.JoinRelayRoom(2, "4000000000000001"));
    people.StepFrames(1);
    // Back to three, not four: the dropped player has not lingered beside the rejoined one.
    EXPECT_EQ(people.RelayPlayerCount(0), 3);
    EXPECT_EQ(people.RelayPlayerCount(2), 3);
}

TEST(RoomsFixtureTest, APlatformRoomOfFriendsOfMembersTakesOnlyFriends) {
    RoomsFixture people(3);
    // Person 2 stays without friends, which is what the refusal below depends on.
    people.MakeFriends(0, 1);
    uint64_t roomId = 0;
    people.Run(0, [&roomId] {
        // A failed creation leaves roomId at 0, so the wait below runs out and stops the test
        // instead of going on without a room.
        platform::headsetplatform::PlatformClient::Current().CreateAndJoinPrivateRoom(
            platform::headsetplatform::RoomJoinPolicy::FriendsOfMembers, 4, false,
            [&roomId](const auto& message) { roomId = message.IsError() ? 0 : message.Data().id; });
    });
    ASSERT_TRUE(people.StepUntil([&] { return roomId != 0; }));
    std::map<size_t, bool> joined;
    for (size_t i : {1u, 2u}) {
        people.Run(i, [&joined, i, roomId] {
            platform::headsetplatform::PlatformClient::Current().JoinRoom(
                roomId, false, [&joined, i](const auto& message) { joined[i] = !message.IsError(); });
        });
    }
    // Waits for two answers, not two successes: a refusal also adds an entry to the map, with the
    // value false.
    ASSERT_TRUE(people.StepUntil([&] { return joined.size() == 2; }));
    EXPECT_TRUE(joined[1]);
    EXPECT_FALSE(joined[2]) << "a stranger to every member is refused";
}

TEST(RoomsFixtureTest, FakesArePerDeviceAndADeviceWithoutThemGetsTheDefaults) {
    RoomsFixture people(2);
    // Replaces the seam on person 1's device only. The fake itself lives on in people[1].fakes, so
    // its empty call list can show that the notification did not reach it.
    people.Run(1, [] { Seam<NotificationPanelView>::SetDefault(); });
    people.Run(0, [] { Seam<NotificationPanelView>::Get().ShowNotification({}); });
    people.Run(1, [] { Seam<NotificationPanelView>::Get().ShowNotification({}); });
    EXPECT_TRUE(people[0].fakes.notifications->IsVisible());
    EXPECT_EQ(people[1].fakes.notifications->calls.size(), 0u);
    people.Run(1, [] { EXPECT_FALSE(Seam<NotificationPanelView>::Get().IsVisible()); });
}

TEST(RoomsFixtureTest, PositionFakeTakesTheLowestSeatNobodyElseHoldsAtThatPosition) {
    RoomsFixture people(4);
    auto& position = *people[0].fakes.position;
    // Outside a room every position starts at seat 0.
    people.Run(0, [&] { position.SetUserPosition(UserPosition::Family); });
    EXPECT_EQ(position.CurrentUserPositionIndex(), 0);

    ASSERT_TRUE(people.JoinEveryoneToRelayRoom("4000000000000001"));
    // Writes the seat properties straight to the relay, without the person's own position fake, so
    // the test decides exactly who holds what.
    auto sit = [&](size_t i, UserPosition at, int32_t seat) {
        people.Run(i, [at, seat] {
            RelayClient::Current().SetLocalPlayerProperties(
                {{"EnvironmentLocation", static_cast<int32_t>(at)}, {"EnvironmentPositionIndex", seat}});
        });
    };
    sit(1, UserPosition::Family, 0);
    sit(2, UserPosition::Family, 2);
    sit(3, UserPosition::Entertainment, 1);
    // The properties must reach person 0's client before the fake can count those seats as taken.
    people.StepFrames(2);

    struct Case {
        UserPosition at;
        int32_t seat;
    };
    // Family has seats 0 and 2 taken, so 1 is the lowest free. At Entertainment only seat 1 is
    // taken, which leaves 0, and nobody is at Health.
    const Case cases[] = {
        {UserPosition::Family, 1}, {UserPosition::Entertainment, 0}, {UserPosition::Health, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::EnumToString(c.at));
        std::vector<int32_t> raised;
        people.Run(0, [&] {
            auto token =
                position.m_OnPositionChanged.Add([&](UserPosition, int32_t seat) { raised.push_back(seat); });
            position.SetUserPosition(c.at);
            // The handler refers to this pass's `raised`, so it has to go before the vector does;
            // otherwise the next pass would call into a dead object.
            position.m_OnPositionChanged.Remove(token);
        });
        EXPECT_EQ(position.CurrentUserPosition(), c.at);
        EXPECT_THAT(raised, ElementsAre(c.seat));
    }

    // Now the others hold Family seats 1, 2 and 3. Person 1 holds seat 0, which does not count
    // against its own holder, so the fake gives it again.
    sit(3, UserPosition::Family, 3);
    sit(0, UserPosition::Family, 1);
    people.StepFrames(2);
    people.Run(1, [&] { people[1].fakes.position->SetUserPosition(UserPosition::Family); });
    EXPECT_EQ(people[1].fakes.position->CurrentUserPositionIndex(), 0) << "all other seats taken: seat 0";
}

TEST(RoomsFixtureTest, PositionFakeReturnsFromAVideoToTheEarlierPositionAndPlacesObjectsOnSeats) {
    RoomsFixture people(1);
    auto& position = *people[0].fakes.position;
    // Set up before the calls, since the message checked at the end is logged during them.
    platform::testing::LogCapture log;
    people.Run(0, [&] {
        position.SetUserPosition(UserPosition::Health);
        // Starting the video moves the person to MediaPlayer, and the fake remembers Health as the
        // place to return to.
        position.StartVrVideo("{}", false);
        EXPECT_EQ(position.CurrentUserPosition(), UserPosition::MediaPlayer);
        position.ResetPosition();
        EXPECT_EQ(position.CurrentUserPosition(), UserPosition::MediaPlayer) << "no reset inside a video";
        // With None as the target, the fake falls back to the remembered position.
        position.StopVideoPlayer(UserPosition::None);
        EXPECT_EQ(position.CurrentUserPosition(), UserPosition::Health);

        platform::Entity* avatar = platform::Entity::Create("Avatar");
        position.SetObjectPosition(avatar, UserPosition::Family, 2);
        EXPECT_EQ(avatar->Position(), FakePositionController::SeatPosition(UserPosition::Family, 2));
        // None has no seats, so the avatar must stay where the previous call put it and only a log
        // message appears.
        position.SetObjectPosition(avatar, UserPosition::None, 0);
        EXPECT_EQ(avatar->Position(), FakePositionController::SeatPosition(UserPosition::Family, 2));
    });
    EXPECT_TRUE(log.Contains("SetObjectPosition : Could not find position"));
}

TEST(RoomsFixtureTest, NotificationFakeReplacesTheCallbacksOfOneStillShownAndClosesTheQuickMenu) {
    RoomsFixture people(1);
    auto& panel = *people[0].fakes.notifications;
    std::vector<std::string> ran;
    people.Run(0, [&] {
        // Opened first so that the notification has a menu to close.
        people[0].fakes.quickMenu->Open();
        NotificationData first;
        first.AcceptCallback = [&ran] { ran.push_back("first accept"); };
        Seam<NotificationPanelView>::Get().ShowNotification(first);
        EXPECT_FALSE(people[0].fakes.quickMenu->IsOpen());

        NotificationData second;
        second.CancelButtonText = "";
        // Records whether the panel is still visible while the callback runs, which tells the
        // order of hiding and calling.
        second.AcceptCallback = [&ran, &panel] { ran.push_back(panel.IsVisible() ? "shown" : "hidden"); };
        Seam<NotificationPanelView>::Get().ShowNotification(second);
        EXPECT_FALSE(panel.CancelButtonShown());
        EXPECT_TRUE(panel.Accept());
        EXPECT_FALSE(panel.Cancel()) << "nothing is shown any more";
    });
    // A single "hidden" shows two things: the panel closes before the callback runs, and the
    // replaced notification's callback never ran.
    EXPECT_THAT(ran, ElementsAre("hidden"));
}

}  // namespace
}  // namespace tessel::testing
