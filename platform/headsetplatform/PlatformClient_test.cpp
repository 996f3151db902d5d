/*
 * Runs several simulated devices against the one shared PlatformService and checks what their
 * clients' callbacks receive. The fixture resets the service, adds three users and signs two of
 * them in on devices a and b. A test makes requests, calls sim.Step so that the main queues
 * deliver, and then compares what the callbacks stored. The callbacks capture locals by reference,
 * so the step has to come before those locals go out of scope.
 */
#include "platform/headsetplatform/PlatformClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Simulation.h"
#include "platform/headsetplatform/PlatformService.h"

namespace platform::headsetplatform {
namespace {

using ::testing::ElementsAre;

// PlatformClient::Current needs a current device, which Run provides for the length of the lambda.
// The pointer is carried out so that tests can use the client outside Run.
PlatformClient& ClientOf(Device& device) {
    PlatformClient* client = nullptr;
    device.Run([&] { client = &PlatformClient::Current(); });
    return *client;
}

class HeadsetPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformService& service = PlatformService::Shared();
        // The service is shared by the tests of a process, so users, rooms and scores of an
        // earlier test must go first. Two tests also expect the room id 4000000000000001, which
        // the first room after a reset has to receive.
        service.Reset();
        service.AddUser(
            {101, "anna", "Anna", "https://pics/anna.png", "In Tessel", PresenceStatus::Online, ""});
        service.AddUser({202, "bert", "Bert", "", "", PresenceStatus::Online, ""});
        service.AddUser({303, "carla", "Carla", "", "", PresenceStatus::Offline, ""});
        // Anna (101) is a friend of both others, while Bert (202) and Carla (303) are not friends
        // of each other. The expected counts follow from this: Anna has two friends, Carla and
        // Bert one each.
        service.MakeFriends(101, 202);
        service.MakeFriends(101, 303);
        a = &sim.AddDevice();
        b = &sim.AddDevice();
        Sign(*a, 101);
        Sign(*b, 202);
    }

    void Sign(Device& device, uint64_t user) {
        PlatformClient& client = ClientOf(device);
        // Both calls are needed before requests get past the refusal checks; their order does not
        // matter.
        client.Initialize("tessel-app");
        client.SignIn(user);
    }

    // A room A created, answered on A's next frame.
    PlatformRoom CreateRoomOnA(RoomJoinPolicy policy = RoomJoinPolicy::FriendsOfMembers) {
        PlatformRoom created;
        // Subscribes A to updates, which the join test relies on. The ASSERT leaves only the
        // lambda, so after an error the test goes on with a default room whose id is 0.
        ClientOf(*a).CreateAndJoinPrivateRoom(policy, 4, true, [&](const Message<PlatformRoom>& m) {
            ASSERT_FALSE(m.IsError());
            created = m.Data();
        });
        // The answer must arrive before the return, because the callback writes into the local
        // variable.
        sim.Step(1.0 / 72);
        return created;
    }

    Simulation sim;
    Device* a = nullptr;
    Device* b = nullptr;
};

TEST_F(HeadsetPlatformTest, AnswersArriveOnTheNextFrameAsRecordsOrErrors) {
    std::vector<std::string> seen;
    ClientOf(*a).GetLoggedInUser([&](const Message<PlatformUser>& m) { seen.push_back(m.Data().userName); });
    // The service has already done its work here; only the delivery waits for the step.
    EXPECT_TRUE(seen.empty());
    sim.Step(1.0 / 72);
    EXPECT_THAT(seen, ElementsAre("anna"));

    Device& stranger = sim.AddDevice();
    ClientOf(stranger).GetLoggedInUser(
        [&](const Message<PlatformUser>& m) { seen.push_back(m.IsError() ? m.GetError().message : "user"); });
    // Initialising before the step does not help the request above. Its refusal was settled when
    // it was made, so one step delivers two different errors, in the order of the requests.
    ClientOf(stranger).Initialize("tessel-app");
    ClientOf(stranger).GetLoggedInUser(
        [&](const Message<PlatformUser>& m) { seen.push_back(m.IsError() ? m.GetError().message : "user"); });
    sim.Step(1.0 / 72);
    EXPECT_THAT(seen, ElementsAre("anna", "The headset platform is not initialized", "No user is logged in"));
}

TEST_F(HeadsetPlatformTest, HeldAnswersArriveInTheOrderTheyAreReleasedAndTheRestWhenTheHoldEnds) {
    std::vector<std::string> seen;
    PlatformClient& client = ClientOf(*a);
    client.HoldAnswers(true);
    // Held in the order 101, 202, 303, that is anna at 0, bert at 1 and carla at 2.
    for (uint64_t id : {101, 202, 303}) {
        client.GetUser(id, [&](const Message<PlatformUser>& m) { seen.push_back(m.Data().userName); });
    }
    sim.Step(1.0 / 72);
    EXPECT_TRUE(seen.empty());
    ASSERT_EQ(client.HeldAnswerCount(), 3u);
    // Index 2 is carla. Two answers remain afterwards, so index 7 in the next call is out of range
    // and ignored.
    client.ReleaseHeldAnswer(2);
    client.ReleaseHeldAnswer(7);  // no such answer: nothing happens
    sim.Step(1.0 / 72);
    EXPECT_THAT(seen, ElementsAre("carla"));
    // Ending the hold queues anna and bert in the order they were asked for, behind carla, who has
    // already arrived.
    client.HoldAnswers(false);
    sim.Step(1.0 / 72);
    EXPECT_THAT(seen, ElementsAre("carla", "anna", "bert"));
    EXPECT_EQ(client.HeldAnswerCount(), 0u);
}

TEST_F(HeadsetPlatformTest, UserProofIsOneTimeAndCanBeScriptedToFail) {
    std::string proof;
    ClientOf(*a).GetUserProof([&](const Message<UserProof>& m) { proof = m.Data().value; });
    sim.Step(1.0 / 72);
    ASSERT_FALSE(proof.empty());
    // The attempt with the wrong user must not use up the proof, or the next line would fail.
    EXPECT_FALSE(PlatformService::Shared().ConsumeUserProof(202, proof));  // not Bert's
    EXPECT_TRUE(PlatformService::Shared().ConsumeUserProof(101, proof));
    EXPECT_FALSE(PlatformService::Shared().ConsumeUserProof(101, proof));  // used up

    // The scripted failure takes the place of the service's work, and its text comes back as the
    // error message.
    PlatformService::Shared().FailNext("GetUserProof", "entitlement check failed");
    std::string error;
    ClientOf(*a).GetUserProof([&](const Message<UserProof>& m) { error = m.GetError().message; });
    sim.Step(1.0 / 72);
    EXPECT_EQ(error, "entitlement check failed");
}

TEST_F(HeadsetPlatformTest, InvitationArrivesOnTheInviteeAndAcceptingItGivesTheRoomIdInDecimal) {
    PlatformRoom room = CreateRoomOnA();
    std::vector<PlatformUser> invitable;
    ClientOf(*a).GetInvitableUsers(
        [&](const Message<std::vector<PlatformUser>>& m) { invitable = m.Data(); });
    sim.Step(1.0 / 72);
    // Both friends are listed, Carla too although her presence is Offline. Bert comes first, and
    // his token is used for the invitation below.
    ASSERT_EQ(invitable.size(), 2u);
    EXPECT_EQ(invitable[0].userName, "bert");

    std::vector<std::string> onB;
    ClientOf(*b).SetRoomInviteReceivedHandler(
        [&](const Message<RoomInviteNotification>&) { onB.push_back("first handler"); });
    RoomInviteNotification received;
    ClientOf(*b).SetRoomInviteReceivedHandler([&](const Message<RoomInviteNotification>& m) {
        received = m.Data();
        onB.push_back("invite");
    });
    ClientOf(*b).SetRoomInviteAcceptedHandler(
        [&](const Message<std::string>& m) { onB.push_back("accepted " + m.Data()); });

    // The empty callback drops only A's answer. The invitation is still sent, and one step brings
    // it to B.
    ClientOf(*a).InviteUser(room.id, invitable[0].inviteToken, {});
    sim.Step(1.0 / 72);
    ASSERT_THAT(onB, ElementsAre("invite"));  // the second registration replaced the first
    EXPECT_EQ(received.roomId, room.id);
    EXPECT_EQ(received.senderId, 101u);

    // The id comes from the notification B received, so accepting depends on the delivery checked
    // above.
    ClientOf(*b).AcceptInvitation(received.id);
    sim.Step(1.0 / 72);
    EXPECT_THAT(onB, ElementsAre("invite", "accepted 4000000000000001"));

    std::string badToken;
    ClientOf(*a).InviteUser(room.id, "forged",
                            [&](const Message<PlatformRoom>& m) { badToken = m.GetError().message; });
    sim.Step(1.0 / 72);
    EXPECT_EQ(badToken, "Unknown invite token");
}

TEST_F(HeadsetPlatformTest, RoomsFollowTheirJoinPolicyAndTellSubscribersAboutChanges) {
    PlatformRoom room = CreateRoomOnA();
    std::vector<std::string> updatesOnA;
    ClientOf(*a).SetRoomUpdateHandler(
        [&](const Message<PlatformRoom>& m) { updatesOnA.push_back(std::to_string(m.Data().users.size())); });

    Device& stranger = sim.AddDevice();
    // Dora has no friends, so the policy FriendsOfMembers keeps her out, while Bert gets in as a
    // friend of Anna.
    PlatformService::Shared().AddUser({404, "dora", "Dora", "", "", PresenceStatus::Online, ""});
    Sign(stranger, 404);
    std::string refused;
    ClientOf(stranger).JoinRoom(room.id, true, [&](const Message<PlatformRoom>& m) {
        refused = m.IsError() ? m.GetError().message : "joined";
    });
    PlatformRoom joined;
    ClientOf(*b).JoinRoom(room.id, true, [&](const Message<PlatformRoom>& m) { joined = m.Data(); });
    sim.Step(1.0 / 72);
    EXPECT_EQ(refused, "The room 4000000000000001 cannot be joined");
    EXPECT_EQ(joined.users.size(), 2u);
    EXPECT_EQ(joined.owner->id, 101u);
    // A single update with two users shows that the refused join caused none, and that the
    // handler, set after the room was made, heard nothing of its creation.
    EXPECT_THAT(updatesOnA, ElementsAre("2"));

    // Leaving takes effect at once, so B's request on the following lines already finds the new
    // owner, though both are made before the step.
    ClientOf(*a).LeaveRoom(room.id, {});
    std::optional<PlatformRoom> current;
    ClientOf(*b).GetCurrentRoom([&](const Message<PlatformRoom>& m) { current = m.Data(); });
    sim.Step(1.0 / 72);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->owner->userName, "bert");  // ownership passes to who is left
}

TEST_F(HeadsetPlatformTest, FriendsComeWithTheirRoomsAndWhetherTheViewerCanJoin) {
    // Under FriendsOfOwner the owner counts, here Anna. Carla and Bert are both her friends, so
    // both see viewerCanJoin as true without being in the room.
    CreateRoomOnA(RoomJoinPolicy::FriendsOfOwner);
    Device& carla = sim.AddDevice();
    Sign(carla, 303);
    std::vector<UserAndRoom> friendsOfCarla;
    ClientOf(carla).GetLoggedInUserFriendsAndRooms(
        [&](const Message<std::vector<UserAndRoom>>& m) { friendsOfCarla = m.Data(); });
    std::vector<UserAndRoom> friendsOfBert;
    ClientOf(*b).GetLoggedInUserFriendsAndRooms(
        [&](const Message<std::vector<UserAndRoom>>& m) { friendsOfBert = m.Data(); });
    sim.Step(1.0 / 72);
    ASSERT_EQ(friendsOfCarla.size(), 1u);
    ASSERT_TRUE(friendsOfCarla[0].room);
    EXPECT_TRUE(friendsOfCarla[0].room->viewerCanJoin);
    EXPECT_EQ(friendsOfCarla[0].room->joinPolicy, RoomJoinPolicy::FriendsOfOwner);
    ASSERT_EQ(friendsOfBert.size(), 1u);
    EXPECT_TRUE(friendsOfBert[0].room->viewerCanJoin);
}

TEST_F(HeadsetPlatformTest, LeaderboardReadsInScoreOrderAndKeepsTheBetterEntryWithoutForceUpdate) {
    std::vector<bool> changed;
    auto note = [&](const Message<bool>& m) { changed.push_back(m.Data()); };
    ClientOf(*a).WriteLeaderboardEntry("towergod", 40, "", false, note);
    ClientOf(*b).WriteLeaderboardEntry("towergod", 75, "", false, note);
    ClientOf(*a).WriteLeaderboardEntry("towergod", 12, "", false, note);  // worse: kept 40
    sim.Step(1.0 / 72);
    // The writes were made in the order true, true, false. Each device delivers its own queue in
    // one go, so A's true and false come before B's true.
    EXPECT_THAT(changed, ElementsAre(true, false, true));  // A's two answers, then B's

    auto read = [&](LeaderboardStart start, int limit) {
        LeaderboardPage page;
        ClientOf(*a).GetLeaderboardEntries("towergod", limit, LeaderboardFilter::None, start,
                                           [&](const Message<LeaderboardPage>& m) { page = m.Data(); });
        // Steps inside the helper, because page is a local that the callback has to fill before it
        // is returned.
        sim.Step(1.0 / 72);
        return page;
    };
    // Bert's 75 ranks above Anna's 40. The limit of 5 exceeds the two entries, so there is no
    // further page.
    LeaderboardPage top = read(LeaderboardStart::Top, 5);
    ASSERT_EQ(top.entries.size(), 2u);
    EXPECT_EQ(top.entries[0].user.userName, "bert");
    EXPECT_EQ(top.entries[0].rank, 1);
    EXPECT_EQ(top.entries[1].score, 40);
    EXPECT_EQ(top.totalCount, 2u);
    EXPECT_FALSE(top.hasNextPage);

    ClientOf(*a).WriteLeaderboardEntry("towergod", 5, "", true, note);  // forced: replaces 40
    sim.Step(1.0 / 72);
    // With a limit of 1 only the viewer's own entry fits. Anna's 5 is still below Bert's 75, so
    // her rank stays 2.
    LeaderboardPage mine = read(LeaderboardStart::CenteredOnViewer, 1);
    ASSERT_EQ(mine.entries.size(), 1u);
    EXPECT_EQ(mine.entries[0].score, 5);
    EXPECT_EQ(mine.entries[0].rank, 2);

    // One entry per page over two entries leaves a second page: Bert is on the first and Anna on
    // the next.
    LeaderboardPage first = read(LeaderboardStart::Top, 1);
    ASSERT_TRUE(first.hasNextPage);
    LeaderboardPage next;
    ClientOf(*a).GetNextLeaderboardPage(first, [&](const Message<LeaderboardPage>& m) { next = m.Data(); });
    sim.Step(1.0 / 72);
    ASSERT_EQ(next.entries.size(), 1u);
    EXPECT_EQ(next.entries[0].user.userName, "anna");
}

TEST_F(HeadsetPlatformTest, AchievementsUnlockByNameAndAppLaunchesAreRecorded) {
    // No answer is wanted, but the unlock is done at once, so the progress request can see it
    // before any step.
    ClientOf(*a).UnlockAchievement("introducer", {});
    std::vector<AchievementProgress> progress;
    ClientOf(*a).GetAchievementProgressByName(
        {"introducer", "overlord"},
        [&](const Message<std::vector<AchievementProgress>>& m) { progress = m.Data(); });
    sim.Step(1.0 / 72);
    // A name that was never unlocked still gets an entry, and the entries follow the order of the
    // names asked for.
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_TRUE(progress[0].isUnlocked);
    EXPECT_FALSE(progress[1].isUnlocked);

    std::vector<std::string> answers;
    ClientOf(*a).LaunchOtherApp(777, "{\"room\":\"1\"}", [&](const Message<std::string>& m) {
        answers.push_back(m.IsError() ? "error" : "ok");
    });
    // The failure is set after the first launch was made, so that one stays "ok" although its
    // answer has not arrived yet. Only the second is refused.
    PlatformService::Shared().FailNext("LaunchOtherApp", "not installed");
    ClientOf(*a).LaunchOtherApp(778, "", [&](const Message<std::string>& m) {
        answers.push_back(m.IsError() ? m.GetError().message : "ok");
    });
    sim.Step(1.0 / 72);
    EXPECT_THAT(answers, ElementsAre("ok", "not installed"));
    // Just the launch of 777 is recorded, since the refused one never reached RecordLaunch.
    ASSERT_EQ(PlatformService::Shared().AppLaunches().size(), 1u);
    EXPECT_EQ(PlatformService::Shared().AppLaunches()[0].deeplinkMessage, "{\"room\":\"1\"}");
}

}  // namespace
}  // namespace platform::headsetplatform
