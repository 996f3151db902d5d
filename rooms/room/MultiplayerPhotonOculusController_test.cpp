/*
 * Runs several simulated headsets in one process against a shared platform service and a shared
 * relay service, and checks what each person's device and the room hold after joins, drops, leaves
 * and property writes. A test builds a fixture with one device per person, loads home scenes in
 * the order it needs, steps simulated time until the relay room is reached, acts as one person and
 * then looks from the others' devices. Person i is "tessel.user" followed by i + 1, so index 0 is
 * "tessel.user1". Singletons, seams and the relay client belong to a device, so code that touches
 * them sits inside Run for that person, while the shared services are asked directly. Writes and
 * spawn events take frames to reach the others, which is why a few frames or a fraction of a
 * second pass between an action and its check.
 */
#include "rooms/room/MultiplayerPhotonOculusController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "app/AppConfig.h"
#include "app/ApplicationLoader.h"
#include "app/deeplinks/OculusDeepLinkController.h"
#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "content/catalogue/ApiVideo.h"
#include "content/catalogue/AppContent.h"
#include "content/launch/InterstitialController.h"
#include "content/portal/FamilyPhotoData.h"
#include "content/portal/FamilyPhotosController.h"
#include "content/portal/FamilyPortalApiController.h"
#include "content/tv/EntertainmentCenterController.h"
#include "content/tv/TvSection.h"
#include "home/TesselPositionController.h"
#include "home/globe/GlobeInteractions.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformAvatar.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"
#include "platform/relay/VoiceRecorder.h"
#include "platform/relay/VoiceSpeaker.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RelayPeers.h"
#include "rooms/people/ActivePlayerUIPanel.h"
#include "rooms/people/AvatarUiController.h"
#include "rooms/people/ConnectedPlayerButton.h"
#include "rooms/people/FollowModeController.h"
#include "rooms/room/LipSyncCannedContext.h"
#include "rooms/room/MirtRoomManager.h"
#include "rooms/room/OVRLipSyncContextCanned.h"
#include "rooms/testing/ContentIndicatorStandIn.h"
#include "rooms/testing/PeopleInRoom.h"
#include "rooms/testing/RoomsFixture.h"

namespace tessel {
namespace {

using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformClient;
using platform::headsetplatform::PlatformRoom;
using platform::headsetplatform::PlatformService;
using platform::headsetplatform::PlatformUser;
using platform::headsetplatform::RoomJoinPolicy;
using platform::headsetplatform::UserAndRoom;
using platform::relay::RelayClient;
using platform::relay::RelayService;
using platform::relay::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::RoomsFixture;
using testing::RoomsFixtureOptions;
using Controller = MultiplayerPhotonOculusController;

// Passing false leaves the loading of home scenes to the test. That matters wherever something
// must be in place before the controller wakes and picks its first room: an invitation id, a
// forced failure, a marker file or a recording analytics view.
RoomsFixtureOptions WithRoomController(bool loadHome = true) {
    RoomsFixtureOptions options;
    options.roomController = true;
    options.loadHome = loadHome;
    return options;
}

// The platform room the person is in, 0 for none.
uint64_t PlatformRoomOf(RoomsFixture& people, size_t index) {
    // Asks the shared service by user id, so it needs no Run and works for a person whose home
    // scene is not loaded. Any error becomes 0, so a result of 0 does not tell "in no room" from a
    // request that failed for another reason.
    auto room = PlatformService::Shared().CurrentRoomOf(people[index].userId);
    return room.IsError() ? 0 : room.Data().id;
}

// Between rooms the relay name reads as empty text, so this is simply false while a device is
// still connecting. That makes it usable as a StepUntil condition from the first frame on.
bool InRelayRoom(RoomsFixture& people, size_t index, const std::string& name) {
    return people.RelayRoomName(index) == name;
}

// A list that is absent or not text reads as "(none)", which keeps it apart from a list that
// exists but is empty. The test of a removed list depends on that difference.
std::string UserList(RoomsFixture& people, size_t index) {
    Value list = people.RoomProperty(index, Controller::UserListKey);
    return list.is_string() ? list.get<std::string>() : "(none)";
}

// Takes the place of a device's analytics and keeps each event as one line of text, so that a test
// can compare the events and their order in a single matcher. The tests hold it by shared_ptr as
// well as handing it to the seam, and so can read it from outside the device.
struct RecordingAnalytics : AnalyticsView {
    std::vector<std::string> events;
    void WriteEvent(const std::string& eventName, const std::optional<std::string>& details,
                    const std::optional<std::string>& contentToken) override {
        // The details follow the name after a space: "JoinedMultiplayerSession" with details "2"
        // becomes "JoinedMultiplayerSession 2". Of a content token only its presence is kept, as
        // the word "token".
        events.push_back(eventName + (details ? " " + *details : "") + (contentToken ? " token" : ""));
    }
};

// A waits alone in the shared room it created; returns its relay room's name.
std::string FirstPersonAlone(RoomsFixture& people) {
    // Uses EXPECT because a function that returns a value cannot hold an ASSERT. On a timeout it
    // therefore goes on and returns an empty name, and the caller's later room checks fail too.
    people.LoadHomeScene(0);
    EXPECT_TRUE(people.StepUntil([&] { return !people.RelayRoomName(0).empty(); }, 3.0));
    return people.RelayRoomName(0);
}

// What one device shows of the room: its own avatar, the others' avatars, the voice objects and the
// labels that follow mode reaches.
struct AvatarCounts {
    // With n people in the room a settled device shows local 1, remote n - 1, voices n and labels
    // n - 1, since the user has a voice object but no label of its own. Three people give {1, 2,
    // 3, 2} on every device, and a device outside the room gives all zeros.
    int local = 0;
    int remote = 0;
    int voices = 0;
    int labels = 0;
    bool operator==(const AvatarCounts&) const = default;
};

// GoogleTest finds this operator by argument-dependent lookup and uses it when a comparison fails;
// otherwise the failure would show the struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const AvatarCounts& c) {
    return out << "{local " << c.local << ", remote " << c.remote << ", voices " << c.voices << ", labels "
               << c.labels << "}";
}

// Counts the components of one type, leaving out those whose entity is already marked for
// destruction. Such an entity can still be found until the destruction is carried out, and
// counting it would make a departed person look present.
template <typename T>
int LiveCount() {
    int count = 0;
    for (T* component : platform::FindAll<T>()) {
        count += component->entity()->IsDestroyPending() ? 0 : 1;
    }
    return count;
}

// The two lip-sync types have almost the same name but mark different avatars:
// OVRLipSyncContextCanned sits on the user's own avatar, LipSyncCannedContext on the avatars of
// others. Swapping them would still compile and would even pass in a two-person room, where both
// counts are 1.
AvatarCounts CountsOn(RoomsFixture& people, size_t index) {
    AvatarCounts counts;
    people.Run(index, [&] {
        counts.local = LiveCount<OVRLipSyncContextCanned>();
        counts.remote = LiveCount<LipSyncCannedContext>();
        counts.voices = LiveCount<platform::relay::VoiceRecorder>();
        // Labels are counted from the list that follow mode uses, not by searching the scene.
        // There is no filter for pending destruction here, so a label counts until it has left
        // that list.
        counts.labels = static_cast<int>(AvatarUiController::AllAvatarUiControllers->size());
    });
    return counts;
}

// Taking the invitation must clear it, because the id is a per-device static and outlives the
// scene. The first call returns the id, the second returns nothing, and the stored value is then
// 0, which stands for "no invitation". The second device shows that the id set on the first does
// not reach it.
TEST(MultiplayerPhotonOculusController, InviteRoomIsTakenOnceSoAReloadDoesNotRejoinIt) {
    platform::Simulation simulation;
    auto& invited = simulation.AddDevice();
    auto& other = simulation.AddDevice();
    invited.Run([] {
        ApplicationLoader::InviteRoomIdAtLaunch = 4000000000000001u;
        EXPECT_EQ(Controller::TakeInviteRoomIdAtLaunch(), 4000000000000001u);
        EXPECT_EQ(Controller::TakeInviteRoomIdAtLaunch(), std::nullopt);
        EXPECT_EQ(*ApplicationLoader::InviteRoomIdAtLaunch, 0u);
    });
    other.Run([] { EXPECT_EQ(Controller::TakeInviteRoomIdAtLaunch(), std::nullopt); });
}

TEST(SharedRoomTest, ThreePeopleShareTheFirstOnesRoomAndTheMasterKeepsTheUserList) {
    RoomsFixture people(3, WithRoomController(false));
    people.MakeEveryoneFriends();
    // These values are set before the scene is loaded because the creator's room starts with what
    // its home room shows at that moment. Index 3, page 1 and environment 2 come back below as
    // FamilyPhotoIndex, FamilyPhotosPage and EnvironmentType.
    people[0].fakes.photoWall->photoIndex = 3;
    people[0].fakes.photoWall->pageNumber = 1;
    people.Run(0, [&] { people[0].fakes.backdrop->SelectEnvironment(2); });

    std::string room = FirstPersonAlone(people);
    // The relay name is the platform id written in decimal, and CurrentOculusRoomId holds the same
    // text. Other devices rely on this: whoever knows the platform room's id can work out the
    // relay room's name.
    EXPECT_EQ(room, std::to_string(PlatformRoomOf(people, 0))) << "named by the platform room's id";
    people.Run(0, [&] { EXPECT_EQ(*Controller::CurrentOculusRoomId, room); });
    const Value expected = {{"OwnerOculusId", "tessel.user1"}, {"UserList", "tessel.user1"},
                            {"FamilyPhotoIndex", 3},           {"FamilyPhotosPage", 1},
                            {"CurrentBreathState", false},     {"EnvironmentType", 2}};
    for (const auto& item : expected.items()) {
        EXPECT_EQ(people.RoomProperty(0, item.key()), item.value()) << item.key();
    }
    // Rotation is a text that contains JSON, not a nested object, so it is compared as a string.
    // Its value is the identity rotation, and the order of the keys and the form of the numbers
    // are part of the comparison.
    EXPECT_EQ(people.RoomProperty(0, "Rotation"), R"({"w":1.0,"x":0.0,"y":0.0,"z":0.0})");
    people.Run(0, [] {
        const auto* current = RelayClient::Current().CurrentRoom();
        // Only the owner and the user list are visible from the lobby. The other properties can be
        // read by people inside the room alone, so a property needed before joining would have to
        // be added to this list.
        EXPECT_THAT(current->propertiesListedInLobby, ElementsAre("OwnerOculusId", "UserList"));
        EXPECT_EQ(current->maxPlayers, Controller::MAX_PLAYERS);
        EXPECT_EQ(RelayClient::Current().LocalPlayer().nickName, "tessel.user1");
        EXPECT_EQ(RelayClient::Current().LocalPlayer().customProperties["OculusId"], "1000000000000001");
        EXPECT_EQ(RelayClient::Current().LocalPlayer().customProperties["HeadsetType"], "Oculus_Quest");
    });

    // B was launched from an invitation into A's room; C asks to join it from a room of its own.
    people.Run(1, [&] { ApplicationLoader::InviteRoomIdAtLaunch = PlatformRoomOf(people, 0); });
    // B's invitation is already stored, so its first join goes straight to A's room. C has none
    // and first gets a platform room and a relay room of its own, which makes its later move a
    // change from one room to another.
    people.LoadHomeScene(1);
    people.LoadHomeScene(2);
    ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 1, room); }, 3.0));
    ASSERT_TRUE(people.StepUntil([&] { return !people.RelayRoomName(2).empty(); }, 3.0));
    EXPECT_NE(people.RelayRoomName(2), room) << "C starts in its own room";
    people.Run(2, [&] { people.RoomController(2)->JoinExistingRoom(PlatformRoomOf(people, 0)); });
    ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 2, room); }, 3.0));
    // Entering the room and being listed are separate steps: the master sees the arrival and only
    // then writes UserList. The extra frames let that write reach the devices before the list is
    // read.
    people.StepFrames(2);
    EXPECT_EQ(UserList(people, 0), "tessel.user1|tessel.user2|tessel.user3");
    EXPECT_EQ(people.RoomProperty(2, "FamilyPhotoIndex"), 3) << "a joiner takes the room's properties";
    EXPECT_EQ(people.RoomProperty(2, "OwnerOculusId"), "tessel.user1");

    // A was the creator and the master. Once it leaves, another client must take over the
    // bookkeeping, and the list read on B shows that A's name was removed by whoever became
    // master.
    people.Run(0, [&] { people.RoomController(0)->DisconnectForThirdPartyExperience(); });
    ASSERT_TRUE(people.StepUntil([&] { return people.RelayPlayerCount(1) == 2; }));
    people.StepFrames(2);
    EXPECT_EQ(UserList(people, 1), "tessel.user2|tessel.user3") << "the new master removes the leaver";
}

// Checks the list arithmetic alone, with no device or relay. Adding to an empty text gives "a" and
// not "|a", and removing the last name gives empty text, not a missing value. No result at all is
// kept for a property that is absent or not text.
TEST(SharedRoomTest, UserListChangesAsTheMasterWritesThem) {
    struct Case {
        const char* name;
        Value current;
        const char* player;
        bool remove;
        std::optional<std::string> expected;
    };
    // Removal takes out the first match only: "a|b|a" without "a" leaves "b|a". This matters when
    // two people carry the same name, or one person is listed twice around a reconnect, since a
    // single departure must cost a single entry.
    const Case cases[] = {
        {"one name", "a", "b", false, "a|b"},
        {"first arrival", "", "a", false, "a"},
        {"a duplicate goes once", "a|b|a", "a", true, "b|a"},
        {"the last one goes", "a", "a", true, ""},
        {"an absent name", "a|b", "c", true, "a|b"},
        {"missing", Value(), "a", false, std::nullopt},
        {"not text", 5, "a", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Controller::ChangedUserList(c.current, c.player, c.remove), c.expected);
    }
}

// The master changes an existing list but does not start a new one. If an arrival made a fresh
// list here, it would hold the newcomer alone and leave out everybody who was in the room before.
TEST(SharedRoomTest, AMissingUserListGetsNoValueBack) {
    RoomsFixture people(2, WithRoomController(false));
    people.MakeEveryoneFriends();
    std::string room = FirstPersonAlone(people);
    // Must happen after A has created the room, which writes the list, and before B arrives, so
    // that B's arrival is the first change to meet a room without one.
    people.Run(0, [] { RelayClient::Current().SetRoomProperties({{"UserList", nullptr}}); });
    people.Run(1, [&] { ApplicationLoader::InviteRoomIdAtLaunch = PlatformRoomOf(people, 0); });
    people.LoadHomeScene(1);
    ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 1, room); }, 3.0));
    people.StepFrames(2);
    EXPECT_EQ(UserList(people, 0), "(none)");
}

TEST(SharedRoomTest, AnalyticsCountThePeopleInTheRoom) {
    RoomsFixture people(2, WithRoomController(false));
    people.MakeEveryoneFriends();
    std::vector<std::shared_ptr<RecordingAnalytics>> analytics;
    for (size_t i = 0; i < 2; ++i) {
        analytics.push_back(std::make_shared<RecordingAnalytics>());
        // The view is put in place before the home scene loads, so the events of the join itself
        // are recorded too. The lambda runs at once, which is why it may use the loop variable by
        // reference.
        people.Run(i, [&] { Seam<AnalyticsView>::Set(analytics[i]); });
    }
    std::string room = FirstPersonAlone(people);
    EXPECT_TRUE(analytics[0]->events.empty()) << "alone: no session";

    people.Run(1, [&] { ApplicationLoader::InviteRoomIdAtLaunch = PlatformRoomOf(people, 0); });
    people.LoadHomeScene(1);
    ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 1, room); }, 3.0));
    people.StepFrames(2);
    // The number counts everybody in the room after the change, the reader included: 2 when B
    // arrives, 1 when B has gone. The two sides report the same arrival under different names, so
    // one join is not counted twice as the same event.
    EXPECT_THAT(analytics[0]->events, ElementsAre("OtherUserJoinedMultiplayerSession 2"));
    EXPECT_THAT(analytics[1]->events, ElementsAre("JoinedMultiplayerSession 2"));

    people.Run(1, [&] { people.RoomController(1)->DisconnectForThirdPartyExperience(); });
    people.StepFrames(3);
    EXPECT_THAT(analytics[0]->events,
                ElementsAre("OtherUserJoinedMultiplayerSession 2", "OtherUserLeftMultiplayerSession 1"));
}

// Checks three things about a drop: the device clears away everything of the old room, it returns
// to the same room in time, and after the return everybody is there once on both devices.
TEST(SharedRoomTest, ALostConnectionComesBackToTheSameRoomWithinASecondAndAHalf) {
    RoomsFixture people(2, WithRoomController(false));
    people.MakeEveryoneFriends();
    std::string room = FirstPersonAlone(people);
    people.Run(1, [&] { ApplicationLoader::InviteRoomIdAtLaunch = PlatformRoomOf(people, 0); });
    people.LoadHomeScene(1);
    ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 1, room); }, 3.0));
    people.Advance(0.5);
    const AvatarCounts both{1, 1, 2, 1};
    int connects = 0;
    people.Run(0, [&] {
        // The counter is added after A's first connection, so it counts reconnections alone.
        // Starting the check twice must still leave one timer; a second one would show up as a
        // second connection.
        RelayClient::Current().OnConnectedToMaster.Add([&connects] { ++connects; });
        people.RoomController(0)->StartReconnectCheck();
        people.RoomController(0)->StartReconnectCheck();
        EXPECT_TRUE(people.RoomController(0)->IsInvoking(Controller::kReconnectCheck));
    });
    ASSERT_TRUE(people.LoseRelayConnection(0));
    // One frame lets the device take in the loss. The room name and the avatar counts are checked
    // before the reconnect timer has brought the device back, so a leftover avatar cannot hide
    // behind a newly made one.
    people.StepFrames(1);
    EXPECT_EQ(people.RelayRoomName(0), "");
    EXPECT_EQ(CountsOn(people, 0), (AvatarCounts{0, 0, 0, 0})) << "nothing of the room stays";
    double lostAt = people.ElapsedSeconds();
    ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 0, room); }, 1.5));
    EXPECT_LE(people.ElapsedSeconds() - lostAt, 1.5);
    // The additional second does two jobs. It outlasts the 0.1 second wait before avatars are
    // created, and it leaves time for any surplus reconnect to happen and be counted.
    people.Advance(1.0);
    EXPECT_EQ(connects, 1) << "one check, one connection";
    EXPECT_EQ(CountsOn(people, 0), both) << "everyone once after the reconnect";
    EXPECT_EQ(CountsOn(people, 1), both);
}

// Follows the saved room properties through three returns: to a room that has to be created again,
// to a newly made room that must not inherit them, and to the user's own room in place of the one
// it was once invited to.
TEST(SharedRoomTest, BackFromAnExperienceTheRoomIsRecreatedWithItsSavedPropertiesButANewRoomStartsFresh) {
    RoomsFixture people(3, WithRoomController(false));
    people.MakeEveryoneFriends();
    std::string room = FirstPersonAlone(people);
    for (size_t i : {1u, 2u}) {
        people.Run(i, [&] { ApplicationLoader::InviteRoomIdAtLaunch = PlatformRoomOf(people, 0); });
        people.LoadHomeScene(i);
        ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, i, room); }, 3.0));
    }
    // The value 5 differs from the -1 of a fresh room, so it can come back later only from the
    // properties saved on leaving.
    people.Run(0, [] { RelayClient::Current().SetRoomProperties({{"FamilyPhotoIndex", 5}}); });
    people.StepFrames(2);

    for (size_t i : {0u, 1u, 2u}) {
        people.Run(i, [&] { people.RoomController(i)->DisconnectForThirdPartyExperience(); });
    }
    people.StepFrames(2);
    // The relay forgets a room when its last player leaves. A's return therefore creates the room
    // anew instead of joining it, and that is the case in which the saved properties are used.
    EXPECT_FALSE(RelayService::Shared().HasRoom(room)) << "everybody left";
    people.Run(0, [&] { EXPECT_FALSE(people.RoomController(0)->IsInvoking()) << "every timer stopped"; });

    people.LoadHomeScene(0);
    ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 0, room); }, 3.0));
    EXPECT_EQ(people.RoomProperty(0, "FamilyPhotoIndex"), 5) << "the saved properties";
    // UserList is the exception among the restored properties. The saved copy could still name
    // people who have not come back, so the list starts again with the creator, and later arrivals
    // are added by the master.
    EXPECT_EQ(UserList(people, 0), "tessel.user1") << "the creator alone";

    // B comes back into A's room, then makes a room of its own: no saved property goes with it.
    people.LoadHomeScene(1);
    ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 1, room); }, 3.0));
    // B also left A's room for an experience, so it holds saved properties of its own. They are
    // tied to the name of the room they came from; the new room has another name and starts with
    // index -1 and B as its owner.
    people.Run(1, [&] { people.RoomController(1)->CreateNewRoom(); });
    // Both halves of the condition are needed. During the change the relay name is empty, which
    // already differs from the old room's name, so the second half alone would stop the wait too
    // early.
    ASSERT_TRUE(people.StepUntil(
        [&] { return !people.RelayRoomName(1).empty() && !InRelayRoom(people, 1, room); }, 3.0));
    std::string own = people.RelayRoomName(1);
    EXPECT_EQ(people.RoomProperty(1, "OwnerOculusId"), "tessel.user2");
    EXPECT_EQ(people.RoomProperty(1, "FamilyPhotoIndex"), -1);
    EXPECT_EQ(UserList(people, 1), "tessel.user2");
    people.Run(1, [&] { EXPECT_TRUE(people.RoomController(1)->IsRoomOwner()); });

    // B was launched into A's room; after an experience it returns to its own room.
    people.Run(1, [&] { people.RoomController(1)->DisconnectForThirdPartyExperience(); });
    people.StepFrames(2);
    // The invitation was used up by B's first load. This load finds none and goes by the current
    // platform room id, which has been B's own room since CreateNewRoom.
    people.LoadHomeScene(1);
    ASSERT_TRUE(people.StepUntil([&] { return !people.RelayRoomName(1).empty(); }, 3.0));
    EXPECT_EQ(people.RelayRoomName(1), own) << "its own room, not the launch room";
}

// Both scenes load together, so both devices head for the fixed room name at about the same time
// and one of them has to find it made by the other. Neither ends up in a platform room, which
// shows that this mode does without that step.
TEST(SharedRoomTest, InLocalFilesModeEveryoneMeetsInTheDevRoomWithoutThePlatform) {
    RoomsFixtureOptions options = WithRoomController();
    options.localFiles = true;
    RoomsFixture people(2, options);
    ASSERT_TRUE(people.StepUntil(
        [&] { return InRelayRoom(people, 0, "DEVROOM") && InRelayRoom(people, 1, "DEVROOM"); }, 3.0));
    people.StepFrames(2);
    EXPECT_EQ(UserList(people, 0), "tessel.user1|tessel.user2");
    EXPECT_EQ(PlatformRoomOf(people, 0), 0u) << "no platform room";
    EXPECT_EQ(PlatformRoomOf(people, 1), 0u);
    people.Run(1, [] {
        EXPECT_EQ(*Controller::MyId, 1000000000000002u);
        EXPECT_EQ(*Controller::MyOculusId, "tessel.user2");
    });
}

TEST(SharedRoomTest, LocalFilesIdentityComesFromTheMarkerAndTheEditorHasARoomOfItsOwn) {
    const struct {
        const char* name;
        const char* avatarId;
        bool editor;
        uint64_t myId;
        const char* room;
    } cases[] = {
        {"device", "1000000000000009", false, 1000000000000009u, "DEVROOM"},
        {"editor", "1000000000000009", true, 1000000000000009u, "DEVROOMEDITOR"},
        {"not a user id", "user-nine", false, 0, "DEVROOM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoomsFixtureOptions options = WithRoomController(false);
        options.localFiles = true;
        RoomsFixture people(1, options);
        Value marker = {{"AvatarId", c.avatarId}, {"Username", "Nine"}};
        // The temporary stream is closed at the end of this statement, so the whole marker is on
        // disk before the scene loads and reads it.
        std::ofstream(people[0].storage + "/MIRT/uselocal.txt") << marker.dump();
        people.DeviceOf(0).Application().isEditor = c.editor;
        platform::testing::LogCapture log;
        people.LoadHomeScene(0);
        ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 0, c.room); }, 3.0));
        people.Run(0, [&] {
            EXPECT_EQ(*Controller::MyId, c.myId);
            EXPECT_EQ(*Controller::MyOculusId, "Nine");
            EXPECT_EQ(RelayClient::Current().LocalPlayer().nickName, "Nine");
        });
        // Compares two truth values: the complaint must be logged when the id came out as 0 and
        // must stay away when it did not.
        EXPECT_EQ(log.ContainsPrefix("[Multiplayer] The device settings' AvatarId is not a user id"),
                  c.myId == 0);
    }
}

// Five scenes start at once and which person is left out is not fixed, so the test counts the
// people inside instead of naming one. Expected are 4 inside and a logged refusal for the fifth.
TEST(SharedRoomTest, AFifthPersonIsRefusedByTheRelayRoom) {
    RoomsFixtureOptions options = WithRoomController();
    options.localFiles = true;
    platform::testing::LogCapture log;
    RoomsFixture people(5, options);
    // A fixed time is used because no condition describes the end: one device keeps failing to get
    // in. Three seconds is the same limit that the other tests give a join.
    people.Advance(3.0);
    int inRoom = 0;
    for (size_t i = 0; i < people.Size(); ++i) {
        inRoom += InRelayRoom(people, i, "DEVROOM") ? 1 : 0;
    }
    EXPECT_EQ(inRoom, Controller::MAX_PLAYERS);
    EXPECT_TRUE(log.ContainsPrefix("[Multiplayer] Could not join relay room DEVROOM"));
}

TEST(SharedRoomTest, FailuresAreLoggedAndLeaveTheUserAsThePlatformAllows) {
    // One capture serves all four blocks, so its messages add up. A message checked in a later
    // block has to be one that an earlier block cannot have produced, or the check would pass on
    // old text.
    platform::testing::LogCapture log;
    {
        SCOPED_TRACE("the logged-in user cannot be had");
        RoomsFixture people(1, WithRoomController(false));
        // The failure is armed before the load and hits the next request of that name. With no
        // logged-in user there is neither an identity nor a room, and the reconnect check must not
        // be running either, since there would be nothing to return to.
        PlatformService::Shared().FailNext("GetLoggedInUser", "offline");
        people.LoadHomeScene(0);
        people.Advance(2.0);
        EXPECT_EQ(log.Count("[Multiplayer] Error in GetLoggedInUserCallback: offline"), 2);
        EXPECT_EQ(PlatformRoomOf(people, 0), 0u);
        EXPECT_EQ(people.RelayRoomName(0), "");
        people.Run(0,
                   [&] { EXPECT_FALSE(people.RoomController(0)->IsInvoking(Controller::kReconnectCheck)); });
    }
    {
        SCOPED_TRACE("the launch room cannot be joined");
        RoomsFixture people(1, WithRoomController(false));
        // An invitation that cannot be honoured does not leave the user without a room: the
        // controller makes a private one. The last check of the block shows that the relay room
        // then belongs to that new platform room and not to id 77.
        PlatformService::Shared().FailNext("JoinRoom", "gone");
        people.Run(0, [] { ApplicationLoader::InviteRoomIdAtLaunch = 77; });
        people.LoadHomeScene(0);
        ASSERT_TRUE(people.StepUntil([&] { return !people.RelayRoomName(0).empty(); }, 3.0));
        EXPECT_TRUE(log.Contains("[Multiplayer] Failed to join room, creating one now"));
        EXPECT_EQ(people.RelayRoomName(0), std::to_string(PlatformRoomOf(people, 0)));
    }
    {
        SCOPED_TRACE("no room can be created");
        RoomsFixture people(1, WithRoomController(false));
        // The relay room takes its name from the platform room, so when that cannot be created
        // there is no relay room to enter and the name stays empty.
        PlatformService::Shared().FailNext("CreateAndJoinPrivateRoom", "full");
        people.LoadHomeScene(0);
        people.Advance(2.0);
        EXPECT_TRUE(log.Contains("[Multiplayer] Failed to join"));
        EXPECT_EQ(people.RelayRoomName(0), "");
    }
    {
        SCOPED_TRACE("the relay service cannot be reached");
        RoomsFixture people(1, WithRoomController(false));
        RelayService::Shared().FailNextConnect();
        people.LoadHomeScene(0);
        people.Advance(1.5);
        ASSERT_TRUE(people[0].fader);
        // The view must fade back in even though the relay was not reached, so the user is not
        // left in the dark. The matcher is written with leading colons because inside this
        // namespace plain "testing" means the rooms test helpers, not GoogleTest.
        EXPECT_THAT(people[0].fader->fades, ::testing::Contains("in"));
    }
}

TEST(SharedRoomTest, TheOwnerTestIgnoresLetterCaseAndCountsAValueThatIsNotTextAsSomebodyElse) {
    RoomsFixture people(1, WithRoomController());
    Controller* controller = people.RoomController(0);
    ASSERT_NE(controller, nullptr);
    // Checked before any time has passed, while the controller exists but is not yet in a relay
    // room. Outside a room the user counts as owner, so code that asks this question must not take
    // "owner" to mean "in a room".
    people.Run(0, [&] { EXPECT_TRUE(controller->IsRoomOwner()) << "outside a room"; });
    ASSERT_TRUE(people.StepUntil([&] { return !people.RelayRoomName(0).empty(); }, 3.0));
    const struct {
        const char* name;
        Value owner;
        bool expected;
    } cases[] = {
        {"own name", "tessel.user1", true},
        {"other case", "TESSEL.User1", true},
        {"somebody else", "tessel.user2", false},
        {"not text", 1000000000000001ull, false},
        {"no owner", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        people.Run(0, [&] {
            // Writing and asking can share one Run because the relay applies a client's own write
            // inside the call. On another device frames would have to pass first.
            RelayClient::Current().SetRoomProperties({{"OwnerOculusId", c.owner}});
            EXPECT_EQ(people.RoomController(0)->IsRoomOwner(), c.expected);
        });
    }
}

// Feeds the callback by hand with made-up friends and reads the choice from the log. The ids 11 to
// 14 are not rooms of the service, so the test covers which room is chosen and not whether joining
// it succeeds.
TEST(SharedRoomTest, TheFriendSearchJoinsTheFirstRoomThatCanBeJoinedElseCreatesOne) {
    RoomsFixture people(1, WithRoomController(false));
    people.LoadHomeScene(0);
    auto friendIn = [](uint64_t roomId, bool locked, bool canJoin, RoomJoinPolicy policy) {
        UserAndRoom entry;
        entry.user = PlatformUser{};
        PlatformRoom room;
        room.id = roomId;
        room.isMembershipLocked = locked;
        room.viewerCanJoin = canJoin;
        room.joinPolicy = policy;
        entry.room = room;
        return entry;
    };
    const struct {
        const char* name;
        std::vector<UserAndRoom> friends;
        const char* expected;
    } cases[] = {
        {"locked, then open",
         {friendIn(11, true, true, RoomJoinPolicy::FriendsOfMembers),
          friendIn(12, false, true, RoomJoinPolicy::FriendsOfMembers)},
         "Friend is in room 12 joining!"},
        {"cannot join",
         {friendIn(13, false, false, RoomJoinPolicy::Everyone)},
         "Creating a private platform room"},
        {"policy none",
         {friendIn(14, false, true, RoomJoinPolicy::None)},
         "Creating a private platform room"},
        {"nobody", {}, "Creating a private platform room"},
        {"a friend without a room",
         {UserAndRoom{PlatformUser{}, std::nullopt}},
         "Creating a private platform room"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, because several cases expect the same text and would
        // otherwise be satisfied by the message of an earlier one.
        platform::testing::LogCapture log;
        people.Run(0, [&] {
            people.RoomController(0)->GetLoggedInUserFriendsAndRoomsCallback(
                Message<std::vector<UserAndRoom>>::Ok(c.friends));
        });
        EXPECT_TRUE(log.Contains(std::string("[Multiplayer] ") + c.expected));
    }
    // A failed request is a different outcome from an empty list of friends: here the expected
    // result is a logged error.
    platform::testing::LogCapture log;
    people.Run(0, [&] {
        people.RoomController(0)->GetLoggedInUserFriendsAndRoomsCallback(
            Message<std::vector<UserAndRoom>>::Fail({1, "no"}));
    });
    EXPECT_TRUE(log.Contains("[Multiplayer] Error retrieving friends"));
}

TEST(SharedRoomTest, TheInviteFlowShowsTheRoomFullPanelOrThePlatformsFlowAndFadesBackIn) {
    // Four is the full room and three the largest room with a free place, so the pair pins the
    // limit from both sides. Each pass builds its own fixture and starts with nobody in a room.
    for (int users : {4, 3}) {
        SCOPED_TRACE(users);
        RoomsFixture people(users, WithRoomController(false));
        people.MakeEveryoneFriends();
        std::string room = FirstPersonAlone(people);
        for (int i = 1; i < users; ++i) {
            people.Run(i, [&] { ApplicationLoader::InviteRoomIdAtLaunch = PlatformRoomOf(people, 0); });
            people.LoadHomeScene(i);
            ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, i, room); }, 3.0));
        }
        // Loading the scene and joining have already faded the view. Clearing the record here
        // leaves just the fades that the invite flow causes.
        people[0].fader->fades.clear();
        people.Run(0, [&] { people.RoomController(0)->LaunchInviteFlow(); });
        people.StepFrames(3);
        // Both branches are expected to end with the view faded in, whether the panel or the
        // platform's own flow was shown. A branch that stopped after "out" would leave the user
        // facing a faded view.
        EXPECT_THAT(people[0].fader->fades, ElementsAre("out", "in"));
        std::vector<uint64_t> flows;
        people.Run(0, [&] { flows = PlatformClient::Current().InviteFlowLaunches(); });
        if (users == 4) {
            EXPECT_EQ(people[0].roomFullPanel->shown, 1);
            EXPECT_TRUE(flows.empty());
        } else {
            EXPECT_EQ(people[0].roomFullPanel->shown, 0);
            EXPECT_THAT(flows, ElementsAre(PlatformRoomOf(people, 0)));
        }
    }

    platform::testing::LogCapture log;
    RoomsFixture alone(1, WithRoomController());
    // The current room has to be known before anything is shown, since the choice between panel
    // and flow depends on it. When the request fails, the flow ends before the first fade, so
    // nothing has to be undone.
    PlatformService::Shared().FailNext("GetCurrentRoom", "no room");
    alone.Run(0, [&] { alone.RoomController(0)->LaunchInviteFlow(); });
    alone.StepFrames(2);
    EXPECT_EQ(log.Count("[Multiplayer] Error in Get Current Room: no room"), 2);
    EXPECT_TRUE(log.Contains("[Multiplayer] Failed to get room info while trying to invite new user"));
    EXPECT_TRUE(alone[0].fader->fades.empty()) << "the faders stay as they were";
}

TEST(SharedRoomTest, AnInvitationAcceptedWhileTheAppRunsIsOnlyStored) {
    RoomsFixture people(2, WithRoomController(false));
    people.MakeEveryoneFriends();
    std::string room = FirstPersonAlone(people);
    people.LoadHomeScene(1);
    ASSERT_TRUE(people.StepUntil([&] { return !people.RelayRoomName(1).empty(); }, 3.0));
    platform::testing::LogCapture log;
    // Calls the room manager's callback as the platform would for an invitation accepted in
    // mid-session. The id arrives as text and is kept as a number.
    people.Run(1, [&] {
        people.RoomController(1)->RoomManager()->AcceptingInviteCallback(
            Message<std::string>::Ok(std::to_string(PlatformRoomOf(people, 0))));
    });
    // A whole second passes so that a move to the other room, if one were started, would have time
    // to show. B is expected to stay in its own room with the id merely remembered.
    people.Advance(1.0);
    EXPECT_TRUE(log.Contains("[Multiplayer] Launched Invite to join Room: " + room));
    EXPECT_EQ(people.RoomController(1)->RoomManager()->_InvitedRoomId, PlatformRoomOf(people, 0));
    EXPECT_NE(people.RelayRoomName(1), room);
}

// --- the shared room's state ---

using Position::TesselPositionController;
using Position::UserPosition;
using testing::ContentIndicatorStandIn;

// Two different photo tables, each a JSON object keyed by frame. They differ in frame and address,
// so a check can tell whose photos are on a wall. The rotations belong to the frame of the first
// table.
constexpr const char* kAssignments = R"({"frame1":{"url":"https://portal.invalid/a.jpg"}})";
constexpr const char* kRotations = R"({"frame1":90.0})";
constexpr const char* kOtherAssignments = R"({"frame2":{"url":"https://portal.invalid/b.jpg"}})";

// Local-files mode puts everybody whose scene loads into one room with no friendship or invitation
// needed, which keeps the state and avatar tests short. Scenes are left unloaded so that the test
// decides who comes first.
RoomsFixtureOptions InLocalFilesRoom() {
    RoomsFixtureOptions options = WithRoomController(false);
    options.localFiles = true;
    return options;
}

// The person's home scene, loaded already, joins "DEVROOM" and the avatars of its spawn event are made.
void WaitInRoom(RoomsFixture& people, size_t index) {
    // A failed ASSERT leaves this helper and not the test that called it, so the test carries on
    // and its own checks fail next. After the join it waits 0.1 + 0.05 = 0.15 seconds, enough for
    // the avatars of the spawn event to exist.
    ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, index, "DEVROOM"); }, 3.0)) << index;
    people.Advance(Controller::kAvatarCreationDelay + 0.05);
}

// One person after the other joins "DEVROOM": the first created it and owns it.
void JoinInOrder(RoomsFixture& people, std::initializer_list<size_t> order) {
    // Each person is fully in the room before the next one loads. This fixes the order of the
    // actor numbers, and with it the owner, the master and the winner of a clash over a seat.
    for (size_t i : order) {
        people.LoadHomeScene(i);
        WaitInRoom(people, i);
    }
}

void JoinInOrder(RoomsFixture& people) {
    for (size_t i = 0; i < people.Size(); ++i) {
        JoinInOrder(people, {i});
    }
}

// How often each room key was written, as one device receives the writes (each write once).
struct RoomWrites {
    // The registered handler keeps a pointer to this object, so the object has to outlive the
    // devices. The tests declare it before the fixture, which C++ then destroys first.
    std::map<std::string, int> count;
    void Watch(RoomsFixture& people, size_t index) {
        people.Run(index, [this] {
            // Watch is called after everybody has joined, so the writes made while joining are not
            // counted. A write with two keys raises both counters by one. Listening on one device
            // is enough because each write reaches everybody, and listening on more would count it
            // repeatedly.
            RelayClient::Current().OnRoomPropertiesChanged.Add([this](const Value& changes) {
                for (const auto& item : changes.items()) {
                    ++count[item.key()];
                }
            });
        });
    }
};

// The actor number is the relay's name for a player in this room. It is the key of m_PlayerAvatars
// and of the voice owners, and the lower number keeps the seat when two people choose the same
// one.
int ActorOf(RoomsFixture& people, size_t index) {
    int actor = 0;
    people.Run(index, [&] { actor = RelayClient::Current().LocalActorNumber(); });
    return actor;
}

void MoveTo(RoomsFixture& people, size_t index, UserPosition position) {
    // Moves the person through the home room's position view, as walking there would. It runs on
    // that person's device so that the controller's handler publishes the seat through that
    // person's relay client.
    people.Run(index, [&] { people[index].fakes.position->SetUserPosition(position); });
}

// The avatar of `whose` on `viewer`'s device (null while there is none).
platform::Entity* AvatarOf(RoomsFixture& people, size_t viewer, size_t whose) {
    // Two devices take part: the actor number comes from the device of the person shown, the
    // avatar from the viewer's map. The lookup uses find because operator[] would add an empty
    // entry for an absent player and so change what the test is looking at.
    int actor = ActorOf(people, whose);
    Controller* controller = people.RoomController(viewer);
    auto found = controller->m_PlayerAvatars.find(actor);
    return found == controller->m_PlayerAvatars.end() ? nullptr : found->second.Get();
}

// Follows one click from A's wall to the others. A's call raises the event and causes the write; B
// shows the photo through a call that does not raise it, so nothing goes back to the room. C
// stands elsewhere and ignores the change.
TEST(SharedRoomStateTest, AnOpenedPhotoShowsOnlyAtTheWallAndNobodyWritesItBack) {
    RoomWrites writes;
    RoomsFixture people(3, InLocalFilesRoom());
    JoinInOrder(people);
    writes.Watch(people, 2);
    MoveTo(people, 0, UserPosition::Family);
    MoveTo(people, 1, UserPosition::Family);
    MoveTo(people, 2, UserPosition::Entertainment);

    // The second argument asks the wall to raise its event, as a click does. The fake records such
    // a call with the word "raise" at the end, and that is how the checks below tell A's click
    // from the quiet update on B.
    people.Run(0, [&] { people[0].fakes.photoWall->SetCurrentPhotoWithIndex(3, true); });
    people.StepFrames(2);
    EXPECT_EQ(people[1].fakes.photoWall->photoIndex, 3);
    EXPECT_EQ(people[1].fakes.photoWall->Count("SetCurrentPhotoWithIndex 3"), 1) << "shown without raising";
    EXPECT_EQ(people[2].fakes.photoWall->photoIndex, -1) << "away from the wall";
    MoveTo(people, 2, UserPosition::Family);
    people.StepFrames(2);
    // A change is applied when it arrives or not at all. C was away when index 3 came, so its wall
    // stays at -1 even after it has walked there.
    EXPECT_EQ(people[2].fakes.photoWall->photoIndex, -1) << "walking there later replays nothing";

    people.Run(0, [&] { people[0].fakes.photoWall->SetCurrentPhotoWithIndex(-1, true); });
    people.StepFrames(2);
    EXPECT_EQ(people[1].fakes.photoWall->photoIndex, -1);
    EXPECT_EQ(people[2].fakes.photoWall->photoIndex, -1);
    EXPECT_EQ(people[0].fakes.photoWall->Count("SetCurrentPhotoWithIndex 3 raise"), 1);
    // Two clicks, index 3 and then -1, make two writes. If B's quiet update also raised the event,
    // B would write the value again and the count would rise above 2.
    EXPECT_EQ(writes.count["FamilyPhotoIndex"], 2) << "one write per click, no echo";
}

TEST(SharedRoomStateTest, BreathingBackdropPageAndPhotoTablesReachEveryoneAndSettle) {
    RoomWrites writes;
    RoomsFixture people(3, InLocalFilesRoom());
    JoinInOrder(people);
    writes.Watch(people, 2);

    // The guide is switched with raising on A and, as the count on B shows, without raising on the
    // receivers. That single write is all the room should see.
    people.Run(0, [&] { people[0].fakes.guide->SetNaviState(true, true); });
    people.StepFrames(2);
    for (size_t i : {0u, 1u, 2u}) {
        EXPECT_TRUE(people[i].fakes.guide->IsOn()) << i;
    }
    EXPECT_EQ(people[1].fakes.guide->Count("SetNaviState on"), 1) << "switched without raising";
    EXPECT_EQ(writes.count["CurrentBreathState"], 1);

    people.Run(0, [&] { people[0].fakes.backdrop->SelectEnvironment(3); });
    people.StepFrames(10);
    // Loading a backdrop reports a change on the receivers as well, so B and C may each write the
    // value back once: 1 + 2 = 3 writes at most. The next ten frames must add none, because the
    // value no longer differs from what is shown.
    int backdropWrites = writes.count["EnvironmentType"];
    people.StepFrames(10);
    for (size_t i : {0u, 1u, 2u}) {
        EXPECT_EQ(people[i].fakes.backdrop->activeEnvironment(), 3) << i;
    }
    EXPECT_LE(backdropWrites, 3) << "each receiver's load writes the same value back at most once";
    EXPECT_EQ(writes.count["EnvironmentType"], backdropWrites) << "settled";

    auto& wall = *people[1].fakes.photoWall;
    auto reloads = [&] { return wall.Count("LoadWallPhotos"); };
    // Every device starts on page 0, so this write changes nothing on the wall and must not cause
    // a reload. Page 2 then does, which brings the counter to 1.
    people.Run(0, [] { RelayClient::Current().SetRoomProperties({{"FamilyPhotosPage", 0}}); });
    people.StepFrames(2);
    EXPECT_EQ(reloads(), 0) << "the page shown already";
    people.Run(0, [] { RelayClient::Current().SetRoomProperties({{"FamilyPhotosPage", 2}}); });
    people.StepFrames(2);
    EXPECT_EQ(reloads(), 1) << "another page";

    // Rotations apply to frames that come from the assignments, so rotations arriving by
    // themselves are left alone: none is stored and the reload counter stays at 1.
    people.Run(0, [] { RelayClient::Current().SetRoomProperties({{"PhotoRotationsJson", kRotations}}); });
    people.StepFrames(2);
    EXPECT_EQ(wall.rotations, "") << "rotations alone rotate nothing";
    EXPECT_EQ(reloads(), 1);

    // The owner's event carries both tables, and they are written together. B takes over both and
    // reloads its wall once more, which makes 2.
    people.Run(
        0, [&] { people[0].fakes.photoWall->m_OnPhotoAssignmentsChanged.Invoke(kAssignments, kRotations); });
    people.StepFrames(2);
    EXPECT_EQ(wall.assignments, kAssignments);
    EXPECT_EQ(wall.rotations, kRotations);
    EXPECT_EQ(reloads(), 2);
    EXPECT_EQ(people.RoomProperty(2, "PhotoAssignmentsJson"), kAssignments) << "the owner's photos";

    // An empty text does not clear the wall. The earlier assignments stay, yet the reload still
    // happens, so a caller cannot use the empty value to mean "no change".
    people.Run(0, [] { RelayClient::Current().SetRoomProperties({{"PhotoAssignmentsJson", ""}}); });
    people.StepFrames(2);
    EXPECT_EQ(wall.assignments, kAssignments) << "an empty text keeps the assignments";
    EXPECT_EQ(reloads(), 3) << "and still reloads";
}

TEST(SharedRoomStateTest, OnJoiningTheRoomsPhotoWallIsLaidOutAndOnlyTheOwnerPublishesItsOwn) {
    {
        SCOPED_TRACE("the owner publishes its own; a late joiner lays the room's out");
        RoomsFixture people(2, InLocalFilesRoom());
        people.LoadHomeScene(0);
        // A's own photos arrive after the scene has loaded but before the room is reached, so
        // there is no room to write to yet. Joining must pick them up and publish them, which the
        // property check after WaitInRoom confirms.
        people[0].fakes.photoWall->myAssignments = kAssignments;
        people.Run(0,
                   [&] { people[0].fakes.photoWall->m_OnPhotoAssignmentsChanged.Invoke(kAssignments, ""); });
        WaitInRoom(people, 0);
        EXPECT_EQ(people.RoomProperty(0, "PhotoAssignmentsJson"), kAssignments);
        // The event carried an empty rotations text. It is published as "{}", so whoever reads the
        // property always gets text that parses as a JSON object.
        EXPECT_EQ(people.RoomProperty(0, "PhotoRotationsJson"), "{}") << "a missing map is an empty object";
        EXPECT_EQ(people[0].fakes.photoWall->Count("SetupForMyPhotos"), 1);

        // B's wall starts with different photos, so the check afterwards proves that the room's
        // table replaced them and was not merely the same by chance.
        people[1].fakes.photoWall->assignments = kOtherAssignments;
        JoinInOrder(people, {1});
        EXPECT_EQ(people[1].fakes.photoWall->assignments, kAssignments);
        EXPECT_EQ(people[1].fakes.photoWall->Count("LoadWallPhotosFromAssignments"), 1);

        // The guest's own portal photos arrive while it is in the room: they stay on its wall.
        people.Run(1, [&] {
            people[1].fakes.photoWall->m_OnPhotoAssignmentsChanged.Invoke(kOtherAssignments, kRotations);
        });
        // The same event that made the owner publish makes a guest publish nothing: the room and
        // A's wall keep A's table. Ownership is what separates the two cases.
        people.StepFrames(2);
        EXPECT_EQ(people.RoomProperty(0, "PhotoAssignmentsJson"), kAssignments) << "the guest's stay private";
        EXPECT_EQ(people[0].fakes.photoWall->assignments, kAssignments);
    }
    {
        SCOPED_TRACE("a guest in a room without tables publishes nothing");
        RoomsFixture people(2, InLocalFilesRoom());
        // A joins with no photos at all, so the room has no tables. B then brings its own: it may
        // hang them on its own wall, but the property has to stay absent and A's wall must not
        // reload.
        JoinInOrder(people, {0});
        people.LoadHomeScene(1);
        people[1].fakes.photoWall->myAssignments = kOtherAssignments;
        people.Run(
            1, [&] { people[1].fakes.photoWall->m_OnPhotoAssignmentsChanged.Invoke(kOtherAssignments, ""); });
        WaitInRoom(people, 1);
        EXPECT_TRUE(people.RoomProperty(0, "PhotoAssignmentsJson").is_null());
        EXPECT_EQ(people[1].fakes.photoWall->Count("SetupForMyPhotos"), 1) << "its own photos, locally";
        EXPECT_EQ(people[0].fakes.photoWall->Count("LoadWallPhotos"), 0);
    }
}

TEST(SharedRoomStateTest, TheFirstVideosPublishedStayTheRooms) {
    RoomsFixture people(3, InLocalFilesRoom());
    people.LoadHomeScene(0);
    // An empty text here means that the videos have loaded and there are none. It is published as
    // "[]", and from then on the room counts as having its videos.
    people.Run(0, [&] { people[0].fakes.photoWall->m_OnVideoDataLoaded.Invoke(""); });
    WaitInRoom(people, 0);
    EXPECT_EQ(people.RoomProperty(0, "VideosJson"), "[]") << "no videos of its own";
    EXPECT_EQ(people[0].fakes.photoWall->Count("SetupForMyVideos"), 1);

    people.LoadHomeScene(1);
    people[1].fakes.photoWall->myVideos = R"([{"name":"B's"}])";
    people.Run(1, [&] { people[1].fakes.photoWall->m_OnVideoDataLoaded.Invoke(R"([{"name":"B's"}])"); });
    WaitInRoom(people, 1);
    // B's own video is not published because the property already has a value, even though that
    // value is an empty list. B's portal client is given the room's "[]" instead.
    EXPECT_EQ(people.RoomProperty(1, "VideosJson"), "[]") << "the first publisher wins";
    EXPECT_THAT(people[1].fakes.portal->calls, ElementsAre("SetupVideosDataFromVideosApiResponse []"));

    // Writes past the controllers, straight into the room. B, who is already inside, does not
    // react, while C reads the property on joining and gets the new list. Videos are thus taken on
    // joining and not followed afterwards.
    people.Run(0, [] { RelayClient::Current().SetRoomProperties({{"VideosJson", R"([{"name":"late"}])"}}); });
    people.StepFrames(2);
    EXPECT_EQ(people[1].fakes.portal->calls.size(), 1u) << "a later change is not applied";
    JoinInOrder(people, {2});
    EXPECT_THAT(people[2].fakes.portal->calls,
                ElementsAre(R"(SetupVideosDataFromVideosApiResponse [{"name":"late"}])"))
        << "a joiner takes what the room holds";
}

// Every home scene also holds the photo wall, which installs the portal client's view for the room
// when it wakes, and the TV with its user-content entries: the real ones, not the fakes.
RoomsFixtureOptions InLocalFilesRoomWithPortalAndTv() {
    RoomsFixtureOptions options = InLocalFilesRoom();
    // Runs for every home scene that is loaded. Photo wall and TV must be real here because the
    // tests using this check the path from the room property to the lists and to a TV button.
    options.homeExtras = [] {
        platform::Entity::Create("FamilyPhotos")->AddComponent<FamilyPhotosController>();
        AddTvSection({"Music"}, nullptr);
    };
    return options;
}

// The guest's uploaded flat videos and whether its TV shows the "My Videos" entry.
std::pair<std::vector<std::string>, bool> GuestVideos(RoomsFixture& people, size_t guest) {
    std::pair<std::vector<std::string>, bool> seen;
    people.Run(guest, [&seen] {
        for (const ApiVideoPtr& video : *FamilyPortalApiController::CurrentUserVideos) {
            seen.first.push_back(video->Name());
        }
        EntertainmentCenterController* tv = EntertainmentCenterController::Instance();
        // The flag is also false when the scene has no TV or the TV no such button, so this can be
        // asked of a person whose home scene has not been loaded yet.
        seen.second = tv && tv->m_MyVideosCategoryButton && tv->m_MyVideosCategoryButton->ActiveSelf();
    });
    return seen;
}

TEST(SharedRoomStateTest, AGuestGetsTheHostsFamilyVideosThroughItsOwnPortalClient) {
    // One upload with a flat screen type. After a guest has taken it over, its name is what
    // GuestVideos returns, and the TV entry for the user's own videos becomes active.
    const std::string kUploads = R"([{"id": 31, "name": "Grandma's 80th birthday", "screen_type": "flat",
        "video_url": "https://videos.invalid/80.mp4", "thumbnail_url": "https://videos.invalid/80.jpg"}])";
    {
        SCOPED_TRACE("the room's uploaded video reaches the guest's lists and TV");
        RoomsFixture people(2, InLocalFilesRoomWithPortalAndTv());
        JoinInOrder(people, {0});
        people.Run(0, [&] { RelayClient::Current().SetRoomProperties({{"VideosJson", kUploads}}); });
        people.StepFrames(2);
        // B's scene is not loaded at this point, so its lists are empty and there is no TV. This
        // shows that the video seen after the join came through the room.
        EXPECT_EQ(GuestVideos(people, 1), std::make_pair(std::vector<std::string>{}, false)) << "before";
        JoinInOrder(people, {1});
        EXPECT_EQ(GuestVideos(people, 1),
                  std::make_pair(std::vector<std::string>{"Grandma's 80th birthday"}, true));
        // The photo wall puts the real portal client in the place of the fixture's fake when it
        // wakes. No recorded calls on the fake means that the room controller asked for the view
        // when it needed it and got the real one.
        EXPECT_TRUE(people[1].fakes.portal->calls.empty()) << "the home scene's client, not the fake";
    }
    {
        SCOPED_TRACE("an empty text changes nothing");
        RoomsFixture people(2, InLocalFilesRoomWithPortalAndTv());
        JoinInOrder(people, {0});
        people.Run(0, [] { RelayClient::Current().SetRoomProperties({{"VideosJson", ""}}); });
        people.StepFrames(2);
        // B's own videos are set up before it joins a room whose property is an empty text. An
        // empty text, unlike "[]", carries no list, so the join must not replace what B already
        // has.
        people.Run(1, [&] { FamilyPortalApiController::SetupVideosDataFromVideosApiResponse(kUploads); });
        JoinInOrder(people, {1});
        EXPECT_EQ(GuestVideos(people, 1),
                  std::make_pair(std::vector<std::string>{"Grandma's 80th birthday"}, true))
            << "the guest's own videos stay";
    }
}

TEST(SharedRoomStateTest, SeatsArePublishedOnceAndAvatarsSitThereAtTheirTrackingHeight) {
    RoomsFixture people(2, InLocalFilesRoom());
    JoinInOrder(people);
    std::vector<Value> seatWrites;
    // One handler on A sees both seats: B's write arrives from the relay, and A's own write runs
    // A's callback inside the call. Collecting the whole change lets the test see which keys
    // travelled together.
    people.Run(0, [&] {
        RelayClient::Current().OnPlayerPropertiesChanged.Add(
            [&seatWrites](const platform::relay::Player&, const Value& changes) {
                if (changes.contains("EnvironmentLocation")) {
                    seatWrites.push_back(changes);
                }
            });
    });
    platform::Entity* bOnA = AvatarOf(people, 0, 1);
    platform::Entity* aOnB = AvatarOf(people, 1, 0);
    ASSERT_TRUE(bOnA && aOnB);
    // The tracking origin and the event are set together: the first is the state that can be asked
    // for, the second is what tells the controller to publish it. It is done before B takes a
    // seat, so B is placed at eye-level height straight away.
    people.Run(
        1, [] { platform::HeadsetRuntime::Current().SetTrackingOrigin(platform::TrackingOrigin::EyeLevel); });
    people.Run(1, [] { CameraController::OnTrackingTypeChanged->Invoke(true); });
    MoveTo(people, 0, UserPosition::Family);
    people.StepFrames(2);
    MoveTo(people, 1, UserPosition::Family);
    people.StepFrames(2);
    const Value seat0 = {{"EnvironmentLocation", 1}, {"EnvironmentPositionIndex", 0}};
    const Value seat1 = {{"EnvironmentLocation", 1}, {"EnvironmentPositionIndex", 1}};
    // Location and index go out in a single write. Split in two, a receiver would for a moment
    // combine the new place with the old seat and put the avatar somewhere the person is not.
    EXPECT_THAT(seatWrites, ElementsAre(seat0, seat1)) << "one write each, both keys together";
    using testing::FakePositionController;
    // Height depends on how the person tracks. For eye level the seat's own height is used; for
    // floor tracking x and z come from the seat and y is replaced by FloorHeight. The viewer
    // applies this from what the other player published.
    EXPECT_EQ(bOnA->Position(), FakePositionController::SeatPosition(UserPosition::Family, 1)) << "eye level";
    EXPECT_EQ(aOnB->Position(), glm::vec3(FakePositionController::SeatPosition(UserPosition::Family, 0).x,
                                          TesselPositionController::FloorHeight,
                                          FakePositionController::SeatPosition(UserPosition::Family, 0).z))
        << "A tracks from the floor";

    platform::testing::LogCapture log;
    // The change alone must move the avatar: B does not walk or choose a seat again, yet on A its
    // height becomes FloorHeight while x and z stay.
    people.Run(1, [] {
        platform::HeadsetRuntime::Current().SetTrackingOrigin(platform::TrackingOrigin::FloorLevel);
        CameraController::OnTrackingTypeChanged->Invoke(false);
    });
    people.StepFrames(2);
    EXPECT_TRUE(log.Contains(
        "[Multiplayer] In tracking type changed, setting local eye level tracking prop to false"));
    glm::vec3 seat = FakePositionController::SeatPosition(UserPosition::Family, 1);
    EXPECT_EQ(bOnA->Position(), glm::vec3(seat.x, TesselPositionController::FloorHeight, seat.z));

    // In a VR video A stays in its seat for B, and publishes nothing.
    size_t before = seatWrites.size();
    people.Run(0, [&] { people[0].fakes.position->StartVrVideo("{}", false); });
    people.StepFrames(2);
    EXPECT_EQ(seatWrites.size(), before);
    const auto* aOnBsRoom =
        platform::testing::ClientOf(people.DeviceOf(1)).CurrentRoom()->GetPlayer(ActorOf(people, 0));
    ASSERT_NE(aOnBsRoom, nullptr);
    EXPECT_EQ(aOnBsRoom->customProperties["EnvironmentLocation"], 1);
    EXPECT_EQ(aOnB->Position().z, FakePositionController::SeatPosition(UserPosition::Family, 0).z);
}

TEST(SharedRoomStateTest, SomebodyIsAtAPositionWhenItIsOursOrAnotherPlayersThere) {
    RoomsFixture people(2, InLocalFilesRoom());
    people.LoadHomeScene(0);
    MoveTo(people, 0, UserPosition::Health);
    people.Run(0, [] {
        // The function looks at the user's own position first, which needs no room. Other people
        // can be asked about only inside one, so before the join any other position gives false.
        EXPECT_TRUE(Controller::IsAnyUserAtPosition(UserPosition::Health)) << "own position outside a room";
        EXPECT_FALSE(Controller::IsAnyUserAtPosition(UserPosition::Family)) << "outside a room";
    });
    WaitInRoom(people, 0);
    people.Run(0, [] { EXPECT_FALSE(Controller::IsAnyUserAtPosition(UserPosition::Family)) << "alone"; });
    JoinInOrder(people, {1});
    MoveTo(people, 1, UserPosition::Family);
    people.StepFrames(2);
    const struct {
        const char* name;
        UserPosition position;
        bool expected;
    } cases[] = {
        {"own position", UserPosition::Health, true},
        {"another player there", UserPosition::Family, true},
        {"nobody there", UserPosition::Travel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        people.Run(0, [&] { EXPECT_EQ(Controller::IsAnyUserAtPosition(c.position), c.expected); });
    }
}

TEST(SharedRoomStateTest, TheVrPhotoIsTheShownPhotoAndEmptyTextAfterTheSphereCloses) {
    RoomsFixture people(2, InLocalFilesRoom());
    JoinInOrder(people);
    FamilyPhotoData photo;
    photo.PhotoUrl = "https://portal.invalid/sphere.jpg";
    photo.Title = "Lake";
    // Goes through the seam, as the home room does, which also checks that the controller has
    // installed itself there on this device.
    people.Run(0, [&] { Seam<MultiplayerControllerView>::Get().SetVrPhotoVideoForSelf(&photo); });
    people.StepFrames(2);
    const auto* a =
        platform::testing::ClientOf(people.DeviceOf(1)).CurrentRoom()->GetPlayer(ActorOf(people, 0));
    ASSERT_NE(a, nullptr);
    // The value is copied because the player object is B's live record of A, and the next write
    // will change it. The same pointer is read again at the end to see the new value.
    Value shown = a->customProperties["VrPhoto"];
    ASSERT_TRUE(shown.is_string());
    EXPECT_EQ(FamilyPhotoData::FromJson(Value::parse(shown.get<std::string>())).Title, "Lake");
    people.Run(0, [&] { Seam<MultiplayerControllerView>::Get().ClearVrPhotoForSelf(); });
    people.StepFrames(2);
    // Closing the sphere writes an empty text and does not remove the property, so a reader has to
    // treat empty text as "no photo" and must not try to parse it.
    EXPECT_EQ(a->customProperties["VrPhoto"], "");
}

TEST(SharedRoomStateTest, AContentIndicatorFloatsOverTheAvatarForEveryoneUntilDestroyed) {
    RoomsFixture people(3, InLocalFilesRoom());
    JoinInOrder(people);
    ApiVideo video;
    video.SetName("Reef");
    video.SetPublicToken("reef-token");
    platform::Entity* avatar = AvatarOf(people, 0, 0);
    ASSERT_NE(avatar, nullptr);
    {
        platform::testing::LogCapture log;
        // The avatar is taken away for a moment to reach the case without one, and put back at
        // once, since the rest of the test needs it for the position of the indicator.
        people.RoomController(0)->_LocalAvatar = {};
        people.Run(0, [&] { Seam<MultiplayerControllerView>::Get().ShowVrVideoIndicator(video); });
        EXPECT_TRUE(log.Contains("[Multiplayer] No content indicator without a local avatar"));
        people.RoomController(0)->_LocalAvatar = platform::Ref<platform::Entity>(avatar);
    }
    // The height is chosen so that the offset can be seen: 1.2 for the avatar plus 0.5 gives the
    // 1.7 expected on each of the three devices.
    people.Run(0, [&] { avatar->SetPosition({1.0f, 1.2f, 0.5f}); });
    people.Run(0, [&] { Seam<MultiplayerControllerView>::Get().ShowVrVideoIndicator(video); });
    people.StepFrames(2);
    for (size_t i : {0u, 1u, 2u}) {
        SCOPED_TRACE(i);
        people.Run(i, [&] {
            // Exactly one per device shows that the object was created through the network, once
            // for everyone. Its content equals the video's JSON, which travelled with the creation
            // and not as a later message.
            auto live = ContentIndicatorStandIn::Live();
            ASSERT_EQ(live.size(), 1u);
            EXPECT_EQ(live[0]->kind, ContentIndicatorStandIn::Kind::Video);
            EXPECT_EQ(live[0]->content, video.ToJsonText());
            EXPECT_EQ(live[0]->entity()->Position(), glm::vec3(1.0f, 1.7f, 0.5f));
        });
    }
    // The call on A has to remove the copies on B and C as well, which is why the loop below looks
    // at all three devices.
    people.Run(0, [&] { Seam<MultiplayerControllerView>::Get().DestroyVrContentIndicator(); });
    people.StepFrames(2);
    for (size_t i : {0u, 1u, 2u}) {
        people.Run(i, [&] { EXPECT_TRUE(ContentIndicatorStandIn::Live().empty()) << i; });
    }
}

TEST(SharedRoomStateTest, RoomValuesOfTheWrongKindOrOutOfRangeAreLoggedAndIgnored) {
    RoomsFixture people(2, InLocalFilesRoom());
    JoinInOrder(people);
    // B has to stand at the photo wall. Anywhere else a photo index is ignored because of the
    // position, and the cases with bad indices would pass without their values having been looked
    // at.
    MoveTo(people, 1, UserPosition::Family);
    people[1].fakes.photoWall->assignments = kAssignments;
    people[1].fakes.photoWall->photoIndex = 1;
    people.StepFrames(2);
    const struct {
        const char* key;
        Value value;
    } cases[] = {
        {"EnvironmentType", 0},
        {"EnvironmentType", 9},
        {"EnvironmentType", "2"},
        {"FamilyPhotoIndex", -5},
        {"FamilyPhotoIndex", 2.5},
        {"PhotoAssignmentsJson", 12},
        {"PhotoAssignmentsJson", "{not json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
        people[1].fakes.backdrop->calls.clear();
        people[1].fakes.photoWall->calls.clear();
        platform::testing::LogCapture log;
        // A writes through the raw relay client because its own controller would not send such
        // values. They reach B as they would from a client that behaves differently.
        people.Run(0, [&] { RelayClient::Current().SetRoomProperties({{c.key, c.value}}); });
        people.StepFrames(2);
        // Being ignored has two sides here: a log entry, and no call at all to backdrop or wall.
        // Checking the calls as well as the state also catches a value that was applied and then
        // undone.
        EXPECT_TRUE(log.ContainsPrefix("[Multiplayer] Ignoring ")) << "logged";
        EXPECT_TRUE(people[1].fakes.backdrop->calls.empty());
        EXPECT_TRUE(people[1].fakes.photoWall->calls.empty());
        EXPECT_EQ(people[1].fakes.photoWall->assignments, kAssignments);
        EXPECT_EQ(people[1].fakes.photoWall->photoIndex, 1);
    }
}

// --- avatars and voice ---

RoomsFixtureOptions InLocalFilesRoomWithRig() {
    RoomsFixtureOptions options = InLocalFilesRoom();
    // The local avatar hangs under the camera container, so the tests that check this, or the
    // user's voice on the avatar, need a rig in every home scene.
    options.homeExtras = [] { platform::Entity::Create("CameraRig")->AddComponent<CameraController>(); };
    return options;
}

// The owners of the "PhotonPlayerVoice" objects on the person's device, sorted.
std::vector<int> VoiceOwners(RoomsFixture& people, size_t index) {
    // Collects an owner for each live voice object, the user's own included, so a settled room of
    // three gives three different actors. A doubled object shows up as a repeated number, which a
    // plain set would hide.
    std::vector<int> owners;
    people.Run(index, [&] {
        for (auto* recorder : platform::FindAll<platform::relay::VoiceRecorder>()) {
            if (!recorder->entity()->IsDestroyPending()) {
                owners.push_back(recorder->GetComponent<platform::relay::NetworkView>()->OwnerActor());
            }
        }
    });
    // The order in which components are found is no part of what is tested. ActorsOf sorts as
    // well, so the two lists can be compared directly.
    std::sort(owners.begin(), owners.end());
    return owners;
}

std::vector<int> ActorsOf(RoomsFixture& people, std::initializer_list<size_t> indices) {
    std::vector<int> actors;
    for (size_t i : indices) {
        actors.push_back(ActorOf(people, i));
    }
    std::sort(actors.begin(), actors.end());
    return actors;
}

std::vector<int> AvatarActors(RoomsFixture& people, size_t viewer) {
    std::vector<int> actors;
    // Needs no sorting, since a std::map is walked in the order of its keys. Entries whose avatar
    // is gone or about to go are left out.
    for (const auto& [actor, avatar] : people.RoomController(viewer)->m_PlayerAvatars) {
        if (avatar && !avatar->IsDestroyPending()) {
            actors.push_back(actor);
        }
    }
    return actors;
}

TEST(RoomAvatarsTest, EveryoneHasTheirOwnAvatarOnTheRigAndSeesTheOthersAtTheirSeats) {
    RoomsFixture people(3, InLocalFilesRoomWithRig());
    JoinInOrder(people);
    // The people walk to the wall one at a time with two frames in between, so each sees the seats
    // already taken and picks a free one. The expected positions then do not depend on how clashes
    // are settled.
    for (size_t i : {0u, 1u, 2u}) {
        MoveTo(people, i, UserPosition::Family);
        people.StepFrames(2);
    }
    for (size_t i : {0u, 1u, 2u}) {
        SCOPED_TRACE(i);
        Controller* controller = people.RoomController(i);
        platform::Entity* own = AvatarOf(people, i, i);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own, controller->_LocalAvatar.Get());
        // Hanging under the camera container makes the user's own avatar follow the headset. The
        // avatars of others are placed at published seats instead, which the loop below checks.
        people.Run(i, [&] { EXPECT_EQ(own->Parent(), CameraController::CameraContainer()); });
        ASSERT_TRUE(controller->_LocalVoiceRecorder);
        EXPECT_EQ(controller->_LocalVoiceRecorder->entity()->Parent(), own);
        // Hearing and mouth movement use the same object: the voice recorder is a child of the
        // avatar, and the avatar's lip sync reads from that recorder. When the voice is made
        // again, both links have to be set again.
        EXPECT_EQ(own->GetComponent<OVRLipSyncContextCanned>()->_Recorder.Get(),
                  controller->_LocalVoiceRecorder.Get());
        EXPECT_EQ(VoiceOwners(people, i), ActorsOf(people, {0, 1, 2})) << "one voice object per player";
        for (size_t other : {0u, 1u, 2u}) {
            if (other == i) {
                continue;
            }
            platform::Entity* avatar = AvatarOf(people, i, other);
            ASSERT_NE(avatar, nullptr) << other;
            glm::vec3 seat = testing::FakePositionController::SeatPosition(
                UserPosition::Family, people[other].fakes.position->CurrentUserPositionIndex());
            EXPECT_EQ(avatar->Position(), glm::vec3(seat.x, TesselPositionController::FloorHeight, seat.z));
            auto* view = avatar->GetComponent<platform::relay::NetworkView>();
            EXPECT_EQ(view->OwnerActor(), ActorOf(people, other));
            // The view id is how the relay matches copies of one object across devices. The viewer
            // must give its copy the id from the spawn event, because a new number of its own
            // would not match the owner's avatar.
            EXPECT_EQ(view->ViewId(),
                      AvatarOf(people, other, other)->GetComponent<platform::relay::NetworkView>()->ViewId())
                << "the view id the owner announced";
            EXPECT_EQ(avatar->GetComponent<platform::headsetplatform::PlatformAvatar>()->m_UserId,
                      std::to_string(people[other].userId));
            auto* speaker = avatar->GetComponent<LipSyncCannedContext>()->m_Speaker.Get();
            ASSERT_NE(speaker, nullptr) << "the mouth follows that player's voice object";
            EXPECT_EQ(speaker->GetComponent<platform::relay::NetworkView>()->OwnerActor(),
                      ActorOf(people, other));
        }
    }
}

// The wait before an avatar appears runs on real time. The test measures it on both devices, on
// the one that sent the event and on the one that received it, with the time scale at 0.
TEST(RoomAvatarsTest, AvatarsComeATenthOfARealSecondAfterTheSpawnEventAlsoWithTimeStopped) {
    RoomsFixture people(2, InLocalFilesRoomWithRig());
    JoinInOrder(people, {0});
    // When B's own spawn event reaches each device.
    std::vector<double> received(2, -1.0);
    int actorA = ActorOf(people, 0);
    for (size_t i : {0u, 1u}) {
        // The index is captured by value because the handlers run long after the loop has ended.
        // Events sent by A are skipped, since B also gets A's spawn event when it joins, and the
        // first event from B is the one to measure.
        people.Run(i, [&, i] {
            RelayClient::Current().OnEvent.Add([&, i](const platform::relay::EventData& event) {
                if (event.code == 123 && received[i] < 0 && event.sender != actorA) {
                    received[i] = platform::Time::UnscaledTime();
                }
            });
        });
    }
    people.LoadHomeScene(1);
    ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 1, "DEVROOM"); }, 3.0));
    for (size_t i : {0u, 1u}) {
        // Time is stopped right after the join, while the wait is still running. A wait in scaled
        // time would not end now, and the StepUntil for the avatar would fail.
        people.Run(i, [] { platform::Time::SetTimeScale(0.0); });
    }
    int actorB = ActorOf(people, 1);
    for (size_t i : {0u, 1u}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(people.StepUntil([&] { return received[i] >= 0; }, 0.5));
        double arrived = received[i];
        ASSERT_TRUE(people.StepUntil([&] { return AvatarOf(people, i, 1) != nullptr; }, 0.5));
        double made = 0;
        people.Run(i, [&] { made = platform::Time::UnscaledTime(); });
        // The lower bound allows for rounding and nothing more. The upper one adds two frames,
        // because the simulation moves in whole frames and both the end of the wait and its
        // discovery fall on a frame.
        EXPECT_GE(made - arrived, Controller::kAvatarCreationDelay - 1e-6);
        EXPECT_LE(made - arrived, Controller::kAvatarCreationDelay + 2 * RoomsFixture::kFrame);
        EXPECT_EQ(people.RoomController(i)->m_PlayerAvatars.count(actorB), 1u);
    }
    EXPECT_EQ(people[1].fader->fades.back(), "in") << "the local avatar fades the view in";
}

TEST(RoomAvatarsTest, ALateJoinerMakesEveryonesAvatarAndALeaversAvatarGoesForGood) {
    RoomsFixture people(5, InLocalFilesRoomWithRig());
    // Four people fill the room, so the fifth stays outside for now. Everybody sees all four
    // although they came one by one, which means that a later person also receives the spawn
    // events of those already there.
    JoinInOrder(people, {0, 1, 2, 3});
    for (size_t i : {0u, 1u, 2u, 3u}) {
        EXPECT_EQ(AvatarActors(people, i), ActorsOf(people, {0, 1, 2, 3})) << i;
    }
    platform::Entity* aOnB = AvatarOf(people, 1, 0);
    // A's departure must take its avatar and voice off the other three devices, and the entry out
    // of their maps. It also frees the place that the fifth person needs.
    people.Run(0, [&] { people.RoomController(0)->DisconnectForThirdPartyExperience(); });
    people.StepFrames(3);
    for (size_t i : {1u, 2u, 3u}) {
        EXPECT_EQ(AvatarActors(people, i), ActorsOf(people, {1, 2, 3})) << i;
        EXPECT_EQ(VoiceOwners(people, i), ActorsOf(people, {1, 2, 3})) << i;
    }
    EXPECT_EQ(people.RoomController(1)->m_PlayerAvatars.count(ActorOf(people, 0)), 0u);
    (void)aOnB;
    // The newcomer gets the spawn events of the people present. A's event must not be among them,
    // or E would build an avatar for somebody who is no longer there.
    JoinInOrder(people, {4});
    EXPECT_EQ(AvatarActors(people, 4), ActorsOf(people, {1, 2, 3, 4})) << "no avatar of the one who left";
}

// After a dropped connection the room is rebuilt from scratch on the device that dropped, and the
// others lose exactly the avatar of the one who went; nobody is left twice or as a frozen figure.
TEST(RoomAvatarsTest, DropsLeavesAndReturnsLeaveEveryoneOnceOnEveryDevice) {
    testing::PeopleInRoom people(3);
    // The numbers follow from the people present: three give 1 own avatar, 2 others, 3 voices and
    // 2 labels; with one person gone each of the last three falls by one; a device outside the
    // room has none at all.
    const AvatarCounts all{1, 2, 3, 2};
    const AvatarCounts withoutOne{1, 1, 2, 1};
    const AvatarCounts outside{0, 0, 0, 0};
    // The list holds one entry per device in order, and the step and device number go into the
    // message, since the same comparison runs after each drop and return.
    auto expectCounts = [&](const char* step, std::initializer_list<AvatarCounts> expected) {
        size_t i = 0;
        for (const AvatarCounts& counts : expected) {
            EXPECT_EQ(CountsOn(people, i), counts) << step << ", device " << i;
            ++i;
        }
    };
    auto backInRoom = [&](size_t index) {
        ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, index, "DEVROOM"); }, 3.0));
        // Half a second is well over the 0.1 second wait for avatars, so a second avatar from an
        // earlier spawn event would have appeared by the time the counts are taken.
        people.Advance(0.5);
    };

    expectCounts("all in", {all, all, all});
    ASSERT_TRUE(people.LoseRelayConnection(1));
    people.StepFrames(3);
    expectCounts("B dropped", {withoutOne, outside, withoutOne});
    backInRoom(1);
    expectCounts("B returned", {all, all, all});
    // C leaves on purpose while B was dropped. The two take different paths through the
    // controller, but the devices that stay behind must end with the same counts.
    people.Run(2, [&] { people.RoomController(2)->DisconnectForThirdPartyExperience(); });
    people.StepFrames(3);
    expectCounts("C left", {withoutOne, withoutOne, outside});
    people.Join(2);
    expectCounts("C rejoined", {all, all, all});

    // The owner drops: B leads meanwhile, and hands the room back when A returns.
    ASSERT_TRUE(people.LoseRelayConnection(0));
    people.StepFrames(3);
    expectCounts("A dropped", {outside, withoutOne, withoutOne});
    backInRoom(0);
    expectCounts("A returned", {all, all, all});
    // While A was away another client was master. Ownership belongs to a name and not to a
    // connection, so on A's return the role is handed back and the other two have to give it up.
    people.Run(0, [] { EXPECT_TRUE(RelayClient::Current().IsMasterClient()); });
    for (size_t i : {1u, 2u}) {
        people.Run(i, [] { EXPECT_FALSE(RelayClient::Current().IsMasterClient()); });
    }
    ConnectedPlayerButton* bOnA = nullptr;
    people.Run(0, [&] {
        // The button is looked up by actor number because the panel's buttons are reused for
        // whoever is present and their order is not fixed by the test. Buttons without a player
        // are passed over.
        for (const auto& button : people.Panel(0).allPlayerButtons) {
            if (button->player && button->player->actorNumber == people.ActorOf(1)) {
                bOnA = button.Get();
            }
        }
    });
    ASSERT_NE(bOnA, nullptr);
    people.Run(0, [&] {
        EXPECT_TRUE(bOnA->leadButton->ActiveSelf()) << "the owner leads again";
        bOnA->OnClickLeadButton();
    });
    people.StepFrames(3);
    // A's click asks B to follow. The result is read on B's device from B's own properties, which
    // shows that A's leadership works over the relay and not just in A's panel.
    EXPECT_EQ(people.PlayerProperty(1, 1, "LeaderId"), people.ActorOf(0));
}

TEST(RoomAvatarsTest, ADropWithinATenthOfASecondOfASpawnEventEndsWithOneAvatarEach) {
    // The drop comes at several moments of the wait between B's spawn event and its avatar.
    for (int frames : {0, 2, 5}) {
        SCOPED_TRACE(frames);
        RoomsFixture people(2, InLocalFilesRoomWithRig());
        JoinInOrder(people, {0});
        people.LoadHomeScene(1);
        ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 1, "DEVROOM"); }, 3.0));
        // At this point B's spawn event may have gone out with its avatar still waiting to be
        // made. The different frame counts place the drop before, within and near the end of that
        // wait.
        people.StepFrames(frames);
        ASSERT_TRUE(people.LoseRelayConnection(1));
        people.StepFrames(1);
        ASSERT_EQ(people.RelayRoomName(1), "");
        ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 1, "DEVROOM"); }, 3.0));
        // If the creation begun in the first stay went on, it would finish within this half second
        // and add a second avatar. The membership counter changes on leaving and joining, so the
        // old creation finds that its stay is over and makes nothing.
        people.Advance(0.5);
        for (size_t i : {0u, 1u}) {
            SCOPED_TRACE(i);
            EXPECT_EQ(CountsOn(people, i), (AvatarCounts{1, 1, 2, 1}));
            EXPECT_EQ(AvatarActors(people, i), ActorsOf(people, {0, 1}));
        }
    }
}

// The seat `whose` published, as `viewer` sees it; -1 for none.
int32_t PublishedSeat(RoomsFixture& people, size_t viewer, size_t whose) {
    // Reads the seat from the viewer's copy of the player, so it tells what that device has
    // received and not what the person chose. The two can differ while a write is on its way.
    int actor = ActorOf(people, whose);
    int32_t seat = -1;
    people.Run(viewer, [&] {
        const platform::relay::Room* room = RelayClient::Current().CurrentRoom();
        const platform::relay::Player* player = room ? room->GetPlayer(actor) : nullptr;
        if (player && player->customProperties.contains("EnvironmentPositionIndex")) {
            seat = player->customProperties["EnvironmentPositionIndex"].get<int32_t>();
        }
    });
    return seat;
}

// People who walk to one place together each choose before the others' choices reach them. Within
// half a second everyone sits apart; in each clash the lower actor keeps its seat, and nobody
// chooses more often than the clashes it gives way in.
TEST(RoomSeatsTest, PeopleArrivingTogetherEndOnSeatsOfTheirOwn) {
    // With A on seat 0 and B, C and D arriving at once, all three choose seat 1. B has the lowest
    // actor and keeps it; C and D both move to 2; C keeps that and D goes to 3. That makes 1, 2
    // and 3 writes, the limits of the last case.
    const struct {
        const char* name;
        // Frames before each of B, C, D (in this order) walks to the photo wall; -1 stays away.
        std::vector<int> arrivals;
        // The seats each mover may write, at most.
        std::vector<int> maxWrites;
    } cases[] = {
        {"B and C in one frame", {0, 0, -1}, {1, 2, 0}},
        {"B and C one frame apart", {0, 1, -1}, {1, 2, 0}},
        {"C before B, one frame apart", {1, 0, -1}, {1, 2, 0}},
        {"B, C and D in one frame", {0, 0, 0}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoomsFixture people(4, InLocalFilesRoom());
        JoinInOrder(people);
        MoveTo(people, 0, UserPosition::Family);
        people.StepFrames(3);
        std::vector<int> writes(4, 0);
        for (size_t i = 1; i < 4; ++i) {
            people.Run(i, [&writes, i] {
                // Counts the person's own seat writes, taken from the callback that the relay runs
                // on the writer. Writes of others arrive here too and are skipped through isLocal.
                // A has been seated before, so its seat is not counted.
                RelayClient::Current().OnPlayerPropertiesChanged.Add(
                    [&writes, i](const platform::relay::Player& player, const Value& changes) {
                        if (player.isLocal && changes.contains("EnvironmentPositionIndex")) {
                            ++writes[i];
                        }
                    });
            });
        }
        int last = *std::max_element(c.arrivals.begin(), c.arrivals.end());
        // Runs up to the latest arrival frame. A person marked -1 matches no frame and stays where
        // it is, which is how the two-person cases are made from the same table.
        for (int frame = 0; frame <= last; ++frame) {
            for (size_t i = 1; i < 4; ++i) {
                if (c.arrivals[i - 1] == frame) {
                    MoveTo(people, i, UserPosition::Family);
                }
            }
            people.StepFrames(1);
        }
        people.Advance(0.5);
        // The counts are kept after the first half second and compared after the second one. Equal
        // counts show that giving way comes to an end and that people do not keep swapping seats.
        std::vector<int> seen = writes;
        people.Advance(0.5);
        EXPECT_EQ(writes, seen) << "nothing more is written once everyone sits apart";

        std::set<int32_t> seats;
        size_t seated = 1;
        seats.insert(people[0].fakes.position->CurrentUserPositionIndex());
        EXPECT_EQ(people[0].fakes.position->CurrentUserPositionIndex(), 0) << "A keeps its seat";
        for (size_t i = 1; i < 4; ++i) {
            if (c.arrivals[i - 1] < 0) {
                continue;
            }
            ++seated;
            seats.insert(people[i].fakes.position->CurrentUserPositionIndex());
            EXPECT_LE(writes[i], c.maxWrites[i - 1]) << "person " << i;
            // Every device is asked, the person's own included. A person who gave way must have
            // published the new seat too, or the others would go on showing the avatar on the seat
            // it gave up.
            for (size_t viewer = 0; viewer < 4; ++viewer) {
                EXPECT_EQ(PublishedSeat(people, viewer, i),
                          people[i].fakes.position->CurrentUserPositionIndex())
                    << "person " << i << " as device " << viewer << " sees it";
            }
        }
        // A set drops repeated values, so its size equals the number of seated people just when no
        // two share a seat. The count starts at 1 for A, who was seated before the others moved.
        EXPECT_EQ(seats.size(), seated) << "everyone on a seat of their own";
        // The lowest actor of the first clash, B, keeps the first free seat.
        if (c.arrivals[0] >= 0 && c.arrivals[1] >= 0 && c.arrivals[0] <= c.arrivals[1]) {
            // Checked only where B walks no later than C. B then takes seat 1, the first one free
            // after A's seat 0, and keeps it as the lowest actor in the clash.
            EXPECT_EQ(people[1].fakes.position->CurrentUserPositionIndex(), 1);
        }
    }
}

TEST(RoomAvatarsTest, ASpawnEventWhoseSenderLeftWithinTheWaitMakesNothing) {
    RoomsFixture people(2, InLocalFilesRoomWithRig());
    JoinInOrder(people, {0});
    people.LoadHomeScene(1);
    ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 1, "DEVROOM"); }, 3.0));
    // B leaves straight after joining, so A has B's spawn event but has not made the avatar yet.
    // The 0.3 seconds outlast the wait, and when it ends A must notice that the sender is gone.
    people.Run(1, [&] { people.RoomController(1)->DisconnectForThirdPartyExperience(); });
    people.Advance(0.3);
    EXPECT_EQ(AvatarActors(people, 0), ActorsOf(people, {0}));
}

TEST(RoomAvatarsTest, TheAvatarIdDetailAndARepeatedSpawnEventAreHandled) {
    RoomsFixture people(2, InLocalFilesRoomWithRig());
    JoinInOrder(people);
    int actorB = ActorOf(people, 1);
    const struct {
        const char* name;
        const char* userId;
        int32_t headsetCode;
        const char* shownId;
        // Two independent choices share the table. A user id that is empty or "0" falls back to
        // the scene's cross-platform avatar id, while "1234" is used as it is. Detail depends on
        // the viewer's headset code: 9 gives Highest, 8 gives Medium.
        platform::headsetplatform::AvatarLevelOfDetail detail;
    } cases[] = {
        {"a user id", "1234", 8, "1234", platform::headsetplatform::AvatarLevelOfDetail::Medium},
        {"no user id", "", 8, RoomsFixture::kCrossPlatformAvatarId,
         platform::headsetplatform::AvatarLevelOfDetail::Medium},
        {"user id 0", "0", 9, RoomsFixture::kCrossPlatformAvatarId,
         platform::headsetplatform::AvatarLevelOfDetail::Highest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Entity* earlier = AvatarOf(people, 0, 1);
        platform::testing::LogCapture log;
        people.Run(0, [&] {
            platform::HeadsetRuntime::Current().MutableIdentity().headsetType = c.headsetCode;
            // Hands the controller an event as the relay would: code 123, an array of view id and
            // user id, and the sender's actor number. B already has an avatar on A, so each pass
            // also covers a repeated event.
            people.RoomController(0)->OnEvent({123, Value::array({777, c.userId}), actorB});
        });
        people.Advance(0.15);
        platform::Entity* avatar = AvatarOf(people, 0, 1);
        ASSERT_NE(avatar, nullptr);
        EXPECT_NE(avatar, earlier) << "a new one";
        auto* platformAvatar = avatar->GetComponent<platform::headsetplatform::PlatformAvatar>();
        EXPECT_EQ(platformAvatar->m_UserId, c.shownId);
        EXPECT_EQ(platformAvatar->m_LevelOfDetail, c.detail);
        EXPECT_TRUE(log.Contains(std::string("[Multiplayer] Instantiating avatar with id ") + c.shownId));
        size_t remoteAvatars = 0;
        people.Run(0, [&] {
            remoteAvatars = platform::FindAll<platform::headsetplatform::AvatarRemoteDriver>().size();
        });
        // The new avatar replaces the earlier one and does not stand beside it. Counting the
        // remote drivers shows this, as the map alone would hold one entry in either case.
        EXPECT_EQ(remoteAvatars, 1u) << "the earlier avatar of that player went";
    }
}

TEST(RoomAvatarsTest, ASpawnEventThatIsNotAViewIdAndAUserIdIsIgnored) {
    RoomsFixture people(2, InLocalFilesRoomWithRig());
    JoinInOrder(people);
    int actorB = ActorOf(people, 1);
    platform::Entity* before = AvatarOf(people, 0, 1);
    // The content must be an array of exactly two items, a whole number and a text. The cases miss
    // that in turn: nothing, a text, one item, a text as view id, a number as user id, a fraction
    // as view id, and three items.
    const Value contents[] = {Value(),
                              Value("7|1"),
                              Value::array({7}),
                              Value::array({"7", "1"}),
                              Value::array({7, 1}),
                              Value::array({7.5, "1"}),
                              Value::array({7, "1", 3})};
    for (const Value& content : contents) {
        SCOPED_TRACE(content.dump());
        platform::testing::LogCapture log;
        people.Run(0, [&] { people.RoomController(0)->OnEvent({123, content, actorB}); });
        // Waits past the creation delay, so that an avatar wrongly started by the event would be
        // there by now and differ from the earlier one.
        people.Advance(0.15);
        EXPECT_TRUE(log.ContainsPrefix("[Multiplayer] Ignoring an avatar spawn event"));
        EXPECT_EQ(AvatarOf(people, 0, 1), before);
    }
}

TEST(RoomAvatarsTest, TheVoiceObjectIsMadeAgainOnlyWhenThereIsNoLiveOne) {
    RoomsFixture people(2, InLocalFilesRoomWithRig());
    JoinInOrder(people);
    Controller* a = people.RoomController(0);
    platform::relay::VoiceRecorder* first = a->_LocalVoiceRecorder.Get();
    people.Run(0, [&] {
        // Two calls with a live recorder must change nothing. If either made an object, the others
        // would hear this person twice, and B's list of voice owners would hold A's actor more
        // than once.
        a->RecreateVoiceRecorder();
        a->RecreateVoiceRecorder();
    });
    people.StepFrames(2);
    EXPECT_EQ(a->_LocalVoiceRecorder.Get(), first) << "a live one stays";
    EXPECT_EQ(VoiceOwners(people, 1), ActorsOf(people, {0, 1}));

    people.Run(0, [&] {
        // Both calls are made in the same frame, when the destroyed object may still be waiting to
        // go. It must no longer count as live, or no new voice would be made and the user would
        // stay silent.
        a->DestroyLocalVoice();
        a->RecreateVoiceRecorder();
    });
    people.StepFrames(2);
    ASSERT_TRUE(a->_LocalVoiceRecorder);
    EXPECT_NE(a->_LocalVoiceRecorder.Get(), first);
    // A new recorder has to be joined to what was there before: it becomes a child of the existing
    // avatar, and the avatar's lip sync is pointed at it in place of the old one.
    EXPECT_EQ(a->_LocalVoiceRecorder->entity()->Parent(), a->_LocalAvatar.Get());
    EXPECT_EQ(a->_LocalAvatar->GetComponent<OVRLipSyncContextCanned>()->_Recorder.Get(),
              a->_LocalVoiceRecorder.Get());
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(VoiceOwners(people, i), ActorsOf(people, {0, 1})) << "one new voice object on " << i;
    }
}

TEST(RoomAvatarsTest, TestAvatarsSitOnTheFourSeatsOfTheirPosition) {
    RoomsFixture people(1, InLocalFilesRoomWithRig());
    people.LoadHomeScene(0);
    Controller* controller = people.RoomController(0);
    // The position is set first, then the avatars are spawned, then placed, since placing works on
    // avatars that exist. All of it takes effect within the calls, so no frames pass before the
    // check.
    controller->m_TestPosition = UserPosition::Health;
    people.Run(0, [&] {
        controller->SpawnAvatars();
        controller->RepositionTestAvatars();
    });
    for (int seat = 0; seat < 4; ++seat) {
        ASSERT_TRUE(controller->m_TestAvatars[static_cast<size_t>(seat)]) << seat;
        EXPECT_EQ(controller->m_TestAvatars[static_cast<size_t>(seat)]->Position(),
                  testing::FakePositionController::SeatPosition(UserPosition::Health, seat));
    }
}

}  // namespace
}  // namespace tessel

namespace tessel {
namespace {

// The launch panel of a guest in a two-person room: the launch it makes carries the shared room.
TEST(SharedRoomTest, AnAppLaunchedInASharedRoomCarriesTheRoomsName) {
    // The guest is the one who launches the app. Its own platform identity differs from the room's
    // owner, so the test can show that the message names the shared room and not something of the
    // guest's own.
    RoomsFixture people(2, WithRoomController(false));
    people.MakeEveryoneFriends();
    const std::string room = FirstPersonAlone(people);
    people.Run(1, [&] { ApplicationLoader::InviteRoomIdAtLaunch = PlatformRoomOf(people, 0); });
    people.LoadHomeScene(1);
    ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 1, room); }, 3.0));
    people.Run(1, [] {
        // Compares the name that the controller reports through its view with the one the relay
        // client holds. The launch reads the room from that view, so a difference here would
        // explain a wrong message below.
        EXPECT_EQ(Seam<MultiplayerControllerView>::Get().SharedRoomName(),
                  RelayClient::Current().CurrentRoom()->name);
        platform::Entity::Create("OculusDeepLinkController")->AddComponent<OculusDeepLinkController>();
        auto* panel = platform::Entity::Create("LaunchPanel")->AddComponent<InterstitialController>();
        auto app = std::make_shared<AppContent>();
        app->SetName("Partner");
        app->SetAppId("4242");
        app->SetExtraData("level=2");
        panel->SetApp(app);
        panel->StartApp();
    });
    ASSERT_TRUE(people.StepUntil([] { return !PlatformService::Shared().AppLaunches().empty(); }));
    const auto& launch = PlatformService::Shared().AppLaunches().back();
    // The app id is set as the text "4242" and reaches the platform as a number.
    EXPECT_EQ(launch.appId, 4242u);
    EXPECT_EQ(launch.byUser, people[1].userId);
    std::string sender;
    people.Run(1, [&] { sender = AppIdFromConfig(); });
    // The whole message is compared as text, so the names and the order of the keys matter as well
    // as the values. The sender id is read on the guest's device, since that device made the
    // launch.
    EXPECT_EQ(launch.deeplinkMessage, R"({"SenderAppId":")" + sender + R"(","MultiplayerRoomId":")" + room +
                                          R"(","ExtraData":"level=2"})");
}

}  // namespace
}  // namespace tessel

namespace tessel {
namespace {

// Answers one question, the user's current position, with a fixed value and leaves the rest to the
// view's defaults. It lets the globe accept a click without the user having to walk to it.
struct StandingAtTravel : PositionControllerView {
    UserPosition CurrentPosition() const override { return UserPosition::Travel; }
};

// The travel globe's launch of a guest in a two-person room: the travel app is told the shared room
// that the room controller reports.
TEST(SharedRoomTest, TheTravelAppLaunchedFromTheGlobeCarriesTheRoomsName) {
    // These settings apply to the whole process and not to one device. They are put in place
    // before the fixture is built and emptied at the end of the test, so that later tests do not
    // launch with them.
    AppConfig::SetProcessOverrides(
        {{"travelApp.goStoreId", "5150"}, {"travelApp.packageName", "com.wander.app"}});
    RoomsFixture people(2, WithRoomController(false));
    people.MakeEveryoneFriends();
    const std::string room = FirstPersonAlone(people);
    people.Run(1, [&] { ApplicationLoader::InviteRoomIdAtLaunch = PlatformRoomOf(people, 0); });
    people.LoadHomeScene(1);
    ASSERT_TRUE(people.StepUntil([&] { return InRelayRoom(people, 1, room); }, 3.0));
    people.Run(1, [] {
        platform::HeadsetRuntime::Current().MutableIdentity().headsetType = 7;
        // Replaces the fixture's position view on this device alone, and before the globe is
        // clicked, because the click is judged by where the user stands at that moment.
        Seam<PositionControllerView>::Set(std::make_shared<StandingAtTravel>());
        platform::Entity::Create("OculusDeepLinkController")->AddComponent<OculusDeepLinkController>();
        platform::events::PointerEventData click;
        click.button = platform::events::InputButton::Left;
        platform::Entity::Create("TravelAppTarget")->AddComponent<GlobeInteractions>()->OnPointerClick(click);
    });
    ASSERT_TRUE(people.StepUntil([] { return !PlatformService::Shared().AppLaunches().empty(); }, 3.0));
    const auto& launch = PlatformService::Shared().AppLaunches().back();
    // The number is the store id from the settings above, so the launch took the overridden value
    // for this headset type.
    EXPECT_EQ(launch.appId, 5150u);
    EXPECT_EQ(launch.byUser, people[1].userId);
    std::string sender;
    people.Run(1, [&] { sender = AppIdFromConfig(); });
    // Unlike the launch from the panel, this message has no ExtraData key at all; it is left out
    // and not sent empty. Sender and room have the same form in both.
    EXPECT_EQ(launch.deeplinkMessage,
              R"({"SenderAppId":")" + sender + R"(","MultiplayerRoomId":")" + room + R"("})");
    AppConfig::SetProcessOverrides({});
}

}  // namespace
}  // namespace tessel
