/*
 * Runs several simulated devices in one process against the shared relay service and checks what
 * each of them observes, and on which frame. A test acts as one device inside `Device::Run`, steps
 * the simulation so that deliveries arrive, then compares the journals. Client callbacks and the
 * piece's remote calls write those journals, one per device, so the order of lines is the order in
 * which that device saw things. Most tests start from `JoinAll`, which fixes the actor numbers and
 * empties the journals. The service and the template registry are shared by all tests, while the
 * simulation is new for each.
 */
#include "platform/relay/RelayClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayService.h"
#include "platform/relay/TransformSync.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RelayPeers.h"

namespace platform::relay {
namespace {

using platform::testing::ClientOf;
using platform::testing::JoinRoom;
using platform::testing::StepUntil;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What a device saw, in order; one journal per device.
PerDevice<std::vector<std::string>> g_Journal;

// `g_Journal` resolves to the journal of the device that is running, so it has to be read inside
// `Run`. The result is a copy, so later frames do not change what a test is comparing.
std::vector<std::string> JournalOf(Device& device) {
    std::vector<std::string> copy;
    device.Run([&] { copy = *g_Journal; });
    return copy;
}

// Writes to the journal of whichever device is running, so it belongs in callbacks and remote
// calls, which run on their device's frame or inside its own call.
void Note(const std::string& line) {
    g_Journal->push_back(line);
}

// A networked game piece: moves by remote call and notes what it sees.
class Piece : public Behaviour {
public:
    // The trailing `CallInfo` is filled in on delivery and is not one of the call's arguments:
    // callers pass two numbers, and `info.sender` is the actor number of whoever made the call.
    void MoveTo(int32_t x, int32_t y, const CallInfo& info) {
        Note("MoveTo " + std::to_string(x) + "," + std::to_string(y) + " from " +
             std::to_string(info.sender));
    }
    // Has no `CallInfo` parameter, so both shapes of handler are registered and exercised.
    void Say(std::string text) { Note("Say " + text); }
    // Reads a peer's text the way app code does, with a reader that throws on bad input.
    void Store(std::string text) { Note("Store " + nlohmann::json::parse(text).dump()); }
    // Notes the size of the outermost level alone, so a value nested 64 levels deep still gives
    // the short line "Keep 1".
    void Keep(Value value) { Note("Keep " + std::to_string(value.size())); }

protected:
    // Runs inside the create call on the creator and at delivery on the other devices. The view
    // id, owner and creation data must be set by then, because the note reads all three.
    void Awake() override {
        auto* view = GetComponent<NetworkView>();
        // The remainder drops the part of the id that depends on the creator: the first object of
        // actor 1 has view id 1001 and is noted as view=1.
        Note("Awake view=" + std::to_string(view->ViewId() % 1000) + " mine=" + (view->IsMine() ? "1" : "0") +
             " data=" + view->InstantiationData().dump());
        // Registering while waking means the handlers exist before any call that follows the
        // creation, including buffered calls replayed to a late joiner. A call to a name that is
        // not registered is refused.
        view->RegisterCall("MoveTo", &Piece::MoveTo);
        view->RegisterCall("Say", &Piece::Say);
        view->RegisterCall("Store", &Piece::Store);
        view->RegisterCall("Keep", &Piece::Keep);
    }
};

// Builds the object for each template these tests register, so logs name it "Piece (Clone)"
// whichever template was asked for. `Piece` looks up the `NetworkView` when it wakes, so both must
// be on the same entity; `TransformSync` supplies the position that the streaming test follows.
Entity* BuildPiece() {
    Entity* root = Entity::Create("Piece");
    root->AddComponent<NetworkView>();
    root->AddComponent<Piece>();
    root->AddComponent<TransformSync>();
    return root;
}

// Gives each test three devices that are not yet connected. The tests lean on the joining order a,
// b, c, which makes them actors 1, 2 and 3, with a as the first master client.
class RelayRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        TemplateRegistry::Register("Piece", BuildPiece);
        // The service outlives a test, so a latency set by an earlier one would still hold here.
        // With 0, a message arrives on the receiver's next frame.
        RelayService::Shared().SetLatencyFrames(0);
        a = &sim.AddDevice();
        b = &sim.AddDevice();
        c = &sim.AddDevice();
    }

    // Every device notes the property, player and event callbacks of its client.
    void Listen(Device& device) {
        RelayClient& client = ClientOf(device);
        client.OnRoomPropertiesChanged.Add([](const Value& changed) { Note("room " + changed.dump()); });
        client.OnPlayerPropertiesChanged.Add([](const Player& player, const Value& changed) {
            Note("player " + std::to_string(player.actorNumber) + " " + changed.dump());
        });
        client.OnEvent.Add([](const EventData& e) {
            Note("event " + std::to_string(e.code) + " " + e.content.dump() + " from " +
                 std::to_string(e.sender));
        });
        // The handler dereferences `CurrentRoom()`, which is null outside a room, so it relies on
        // the client being in the room before the joined callback fires. Dumping the properties
        // here shows that they came with the join and not after it.
        client.OnJoinedRoom.Add(
            [&client] { Note("joined " + client.CurrentRoom()->customProperties.dump()); });
        client.OnMasterClientSwitched.Add(
            [](const Player& master) { Note("master " + std::to_string(master.actorNumber)); });
        client.OnPlayerLeftRoom.Add([](const Player& p) { Note("left " + std::to_string(p.actorNumber)); });
    }

    // Listeners are added before joining so that nothing is missed. The first device to join
    // creates the room from `options`; the other two enter the existing one.
    void JoinAll(const RoomOptions& options) {
        for (Device* d : {a, b, c}) {
            Listen(*d);
            ASSERT_TRUE(JoinRoom(sim, *d, "1001", options));
        }
        // Lets the joins settle on every device before the journals are emptied, so that a test's
        // first line comes from its own actions.
        sim.StepFrames(2);
        ClearJournals();
    }

    // Covers the fixture's three devices; a device that a test adds itself keeps its journal.
    void ClearJournals() {
        for (Device* d : {a, b, c}) {
            d->Run([] { g_Journal->clear(); });
        }
    }

    // Owns the devices; the pointers below refer into it and are valid as long as it lives.
    Simulation sim;
    Device* a = nullptr;
    Device* b = nullptr;
    Device* c = nullptr;
};

// Lists one of the two properties for the lobby, so the lobby test can tell a listed property from
// one that is visible only inside the room.
RoomOptions OptionsWithProps() {
    RoomOptions options;
    options.maxPlayers = 4;
    options.customRoomProperties = {{"OwnerOculusId", "anna"}, {"FamilyPhotoIndex", 2}};
    options.propertiesListedInLobby = {"OwnerOculusId"};
    return options;
}

TEST_F(RelayRoomTest, CreatorsOptionsMakeTheRoomAndJoinersTakeItsProperties) {
    JoinAll(OptionsWithProps());
    RoomOptions other;
    other.customRoomProperties = {{"OwnerOculusId", "someone else"}};
    for (Device* d : {a, b, c}) {
        const Room* room = ClientOf(*d).CurrentRoom();
        ASSERT_TRUE(room);
        EXPECT_EQ(room->customProperties["OwnerOculusId"], "anna");
        EXPECT_EQ(room->PlayerCount(), 3);
        // The first player in is actor 1 and becomes master; c joined third, hence its number 3
        // below.
        EXPECT_EQ(room->masterClientActor, 1);
    }
    EXPECT_TRUE(ClientOf(*a).IsMasterClient());
    EXPECT_FALSE(ClientOf(*b).IsMasterClient());
    EXPECT_EQ(ClientOf(*c).LocalActorNumber(), 3);
}

TEST_F(RelayRoomTest, PropertyWriteIsSeenByWriterInsideTheWriteAndByOthersOnTheirNextFrame) {
    JoinAll(OptionsWithProps());
    b->Run([] {
        // A null value removes the key: FamilyPhotoIndex starts as 2 and is gone after this write,
        // while EnvironmentType is added.
        RelayClient::Current().SetRoomProperties({{"EnvironmentType", 3}, {"FamilyPhotoIndex", nullptr}});
    });

    // No frame has been stepped yet, so b's line can only come from inside the write, and a must
    // still have heard nothing. Dumps list keys alphabetically, whatever order they were written
    // in.
    EXPECT_THAT(JournalOf(*b), ElementsAre(R"(room {"EnvironmentType":3,"FamilyPhotoIndex":null})"));
    EXPECT_THAT(JournalOf(*a), IsEmpty());
    // The change notice reports the removed key as null, but the stored table does not keep a null
    // entry for it.
    EXPECT_EQ(ClientOf(*b).CurrentRoom()->customProperties.count("FamilyPhotoIndex"), 0u);

    sim.Step(1.0 / 72);
    for (Device* d : {a, c}) {
        EXPECT_THAT(JournalOf(*d), ElementsAre(R"(room {"EnvironmentType":3,"FamilyPhotoIndex":null})"));
        EXPECT_EQ(ClientOf(*d).CurrentRoom()->customProperties,
                  Value({{"OwnerOculusId", "anna"}, {"EnvironmentType", 3}}));
    }
    EXPECT_THAT(JournalOf(*b), ::testing::SizeIs(1));  // the writer is not told twice
}

TEST_F(RelayRoomTest, PlayerPropertiesSetOutsideARoomAreCarriedIntoTheNextRoom) {
    // At this point a is not even connected, so the values can only be kept on the client until it
    // joins.
    a->Run([] {
        RelayClient::Current().SetLocalPlayerProperties(
            {{"HeadsetType", "Quest"}, {"IsTrackingEyeLevel", true}});
    });
    JoinAll(RoomOptions{});
    // Looks at a (actor 1) through c's copy of the room, which proves the properties travelled
    // with the join rather than staying local to a.
    const Player* seenByC = ClientOf(*c).CurrentRoom()->GetPlayer(1);
    ASSERT_TRUE(seenByC);
    EXPECT_EQ(seenByC->customProperties, Value({{"HeadsetType", "Quest"}, {"IsTrackingEyeLevel", true}}));

    // Inside a room the same write does reach the others. The null removes one key and leaves
    // HeadsetType alone.
    a->Run([] { RelayClient::Current().SetLocalPlayerProperties({{"IsTrackingEyeLevel", nullptr}}); });
    EXPECT_THAT(JournalOf(*a), ElementsAre(R"(player 1 {"IsTrackingEyeLevel":null})"));
    sim.Step(1.0 / 72);
    EXPECT_THAT(JournalOf(*c), ElementsAre(R"(player 1 {"IsTrackingEyeLevel":null})"));
    EXPECT_EQ(ClientOf(*c).CurrentRoom()->GetPlayer(1)->customProperties, Value({{"HeadsetType", "Quest"}}));
}

TEST_F(RelayRoomTest, RoomWritesOutsideARoomAreRefused) {
    platform::testing::LogCapture log;
    // Starts as true so that the check below passes only if the write really returned false.
    bool written = true;
    a->Run([&] { written = RelayClient::Current().SetRoomProperties({{"x", 1}}); });
    EXPECT_FALSE(written);
    EXPECT_TRUE(log.Contains("Room properties can only be set in a room"));
}

TEST_F(RelayRoomTest, RemoteCallRunsOnTheSenderInsideTheSendAndElsewhereWithTheSender) {
    JoinAll(OptionsWithProps());
    Entity* piece = nullptr;
    a->Run([&] {
        // The data array travels with the creation, and every copy can read it while waking: [7]
        // shows up in the journals of both a and c.
        piece = RelayClient::Current().Instantiate("Piece", {0, 0, 0}, glm::quat(1, 0, 0, 0), 0,
                                                   Value::array({7}));
    });
    ASSERT_TRUE(piece);
    EXPECT_THAT(JournalOf(*a), ElementsAre("Awake view=1 mine=1 data=[7]"));  // woke inside the create call
    sim.Step(1.0 / 72);
    // The same view number as on a, but not owned here. The shared id is what lets a call from one
    // device find the matching copy on another.
    EXPECT_THAT(JournalOf(*c), ElementsAre("Awake view=1 mine=0 data=[7]"));
    ClearJournals();

    int viewId = piece->GetComponent<NetworkView>()->ViewId();
    // b neither owns the piece nor is master; a remote call needs neither. The sender noted
    // everywhere is b's number 2, not the owner's 1.
    b->Run([&] { RelayClient::Current().FindView(viewId)->Call("MoveTo", CallTarget::All, 3, 4); });
    EXPECT_THAT(JournalOf(*b), ElementsAre("MoveTo 3,4 from 2"));
    EXPECT_THAT(JournalOf(*a), IsEmpty());
    sim.Step(1.0 / 72);
    EXPECT_THAT(JournalOf(*a), ElementsAre("MoveTo 3,4 from 2"));
    EXPECT_THAT(JournalOf(*c), ElementsAre("MoveTo 3,4 from 2"));

    b->Run([&] { RelayClient::Current().FindView(viewId)->Call("MoveTo", CallTarget::Others, 5, 6); });
    // b's journal was not cleared after the first call, so a size of 1 means that "MoveTo 3,4" is
    // still its sole entry.
    EXPECT_THAT(JournalOf(*b), ::testing::SizeIs(1));  // Others leaves the sender out
}

TEST_F(RelayRoomTest, OneSendersCallReachesEveryoneBeforeItsLaterPropertyWrite) {
    JoinAll(RoomOptions{});
    Entity* piece = nullptr;
    a->Run([&] { piece = RelayClient::Current().Instantiate("Piece", {0, 0, 0}, glm::quat(1, 0, 0, 0)); });
    // The creation has to arrive before the latency is raised, since b needs its own copy for
    // `FindView` to return a view.
    sim.Step(1.0 / 72);
    int viewId = piece->GetComponent<NetworkView>()->ViewId();
    ClearJournals();
    RelayService::Shared().SetLatencyFrames(2);
    // Sends three different kinds of message in one go. They share one ordered stream per sender,
    // so the receivers must see them in this order although each kind is handled differently.
    b->Run([&] {
        RelayClient::Current().FindView(viewId)->Call("Say", CallTarget::Others, std::string("first"));
        RelayClient::Current().SetRoomProperties({{"turn", 1}});
        RelayClient::Current().RaiseEvent(11, Value::array({"e4"}));
    });
    // With a latency of 2 the messages are still held after two frames and arrive together on the
    // third.
    sim.StepFrames(2);
    EXPECT_THAT(JournalOf(*a), IsEmpty());  // held back by the latency
    sim.Step(1.0 / 72);
    for (Device* d : {a, c}) {
        EXPECT_THAT(JournalOf(*d),
                    ElementsAre("Say first", R"(room {"turn":1})", R"(event 11 ["e4"] from 2)"));
    }
}

TEST_F(RelayRoomTest, RejoiningPlayerGetsPropertiesFirstThenCachedEventsInOrder) {
    JoinAll(OptionsWithProps());
    a->Run([] {
        // `ReceiverGroup::All` includes the sender, so a gets its own two cached events back;
        // event 5 uses the default options, which leave the sender out.
        RaiseEventOptions cached{ReceiverGroup::All, EventCaching::AddToRoomCache};
        RelayClient::Current().RaiseEvent(123, Value::array({1001, "11"}), cached);
        RelayClient::Current().RaiseEvent(5, Value::array({"not cached"}));
        RelayClient::Current().RaiseEvent(124, Value::array({"second"}), cached);
        RelayClient::Current().SetRoomProperties({{"CurrentBreathState", true}});
    });
    sim.Step(1.0 / 72);
    // The property line comes first although it was written last: a write is applied inside the
    // call, while a's own events come back through the service on the next frame.
    EXPECT_THAT(JournalOf(*a),
                ElementsAre(R"(room {"CurrentBreathState":true})", R"(event 123 [1001,"11"] from 1)",
                            R"(event 124 ["second"] from 1)"));

    c->Run([] { RelayClient::Current().LeaveRoom(true); });
    // Leaving takes effect locally at once, but getting back to the lobby takes further frames,
    // and c must be there before it joins again.
    ASSERT_TRUE(StepUntil(sim, [&] { return ClientOf(*c).InLobby(); }));
    // c received the live events before leaving; without this they would be mistaken for the
    // replayed ones.
    c->Run([] { g_Journal->clear(); });
    ASSERT_TRUE(JoinRoom(sim, *c, "1001"));
    sim.Step(1.0 / 72);
    // Properties arrive as part of the join, with the value that a wrote later already merged in.
    // The two cached events follow in send order, and event 5 is missing because it was never
    // cached.
    EXPECT_THAT(
        JournalOf(*c),
        ElementsAre(R"(joined {"CurrentBreathState":true,"FamilyPhotoIndex":2,"OwnerOculusId":"anna"})",
                    R"(event 123 [1001,"11"] from 1)", R"(event 124 ["second"] from 1)"));
    EXPECT_EQ(ClientOf(*c).LocalActorNumber(), 4);  // a rejoining player is a new actor
}

TEST_F(RelayRoomTest, LeaversCachedEventsAreRemovedWhenTheRoomAsksForIt) {
    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup);
        // A separate simulation for each pass, so actor numbers start from fresh devices and the
        // fixture's own devices take no part.
        Simulation local;
        Device& first = local.AddDevice();
        Device& second = local.AddDevice();
        Device& late = local.AddDevice();
        RoomOptions options;
        options.cleanupCacheOnLeave = cleanup;
        // The service is shared by both passes, so each uses its own room name and cannot meet the
        // other's cache.
        std::string room = cleanup ? "clean" : "keep";
        ASSERT_TRUE(JoinRoom(local, first, room, options));
        // The second player stays behind, so the room is not empty between the first one's leaving
        // and the late join.
        ASSERT_TRUE(JoinRoom(local, second, room, options));
        first.Run([] {
            RelayClient::Current().RaiseEvent(123, 1, {ReceiverGroup::Others, EventCaching::AddToRoomCache});
        });
        first.Run([] { RelayClient::Current().LeaveRoom(); });
        local.StepFrames(2);
        Listen(late);
        ASSERT_TRUE(JoinRoom(local, late, room, options));
        local.StepFrames(2);
        auto journal = JournalOf(late);
        // The kept event still names actor 1 as its sender, although that player is no longer in
        // the room.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "event 123 1 from 1"), cleanup ? 0 : 1);
    }
}

TEST_F(RelayRoomTest, BufferedCallsReachALateJoinerOnceInOrderAndNotAfterTheObjectIsDestroyed) {
    Listen(*a);
    Listen(*b);
    ASSERT_TRUE(JoinRoom(sim, *a, "board"));
    ASSERT_TRUE(JoinRoom(sim, *b, "board"));
    Entity* piece = nullptr;
    a->Run([&] {
        piece = RelayClient::Current().Instantiate("Piece", {1, 0, 0}, glm::quat(1, 0, 0, 0));
        auto* view = piece->GetComponent<NetworkView>();
        // The two buffered targets differ in who hears the call now, a included or not. Both are
        // stored for late joiners, whereas the plain `All` call between them is not.
        view->Call("MoveTo", CallTarget::AllBuffered, 1, 1);
        view->Call("MoveTo", CallTarget::All, 9, 9);  // not buffered
        view->Call("MoveTo", CallTarget::OthersBuffered, 2, 2);
    });
    sim.StepFrames(2);

    Listen(*c);
    ASSERT_TRUE(JoinRoom(sim, *c, "board"));
    sim.StepFrames(3);
    auto journal = JournalOf(*c);
    std::vector<std::string> piecesOnly;
    // Leaves out the "joined" line, so that the comparison is about the object and its calls
    // alone.
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(piecesOnly),
                 [](const std::string& line) { return line.rfind("joined", 0) != 0; });
    // The creation comes before its calls, since they need a view to run on. The call with 9,9 is
    // absent, and each buffered call appears once.
    EXPECT_THAT(piecesOnly,
                ElementsAre("Awake view=1 mine=0 data=[]", "MoveTo 1,1 from 1", "MoveTo 2,2 from 1"));

    a->Run([&] { EXPECT_TRUE(RelayClient::Current().Destroy(piece)); });
    sim.StepFrames(2);
    // 1001 is the id of the first object made by actor 1, the one the journals show as view=1.
    EXPECT_FALSE(ClientOf(*c).FindView(1001));
    // Destroying the object takes its creation and both buffered calls out of the room's cache. A
    // call left behind would be replayed to later joiners with no view to run on.
    EXPECT_EQ(RelayService::Shared().CachedItemCount("board"), 0u);

    // A fourth device joins after the destruction and sees the room alone, with no creation, no
    // replayed call and no complaint about a missing view.
    Device& d = sim.AddDevice();
    platform::testing::LogCapture log;
    Listen(d);
    ASSERT_TRUE(JoinRoom(sim, d, "board"));
    sim.StepFrames(3);
    EXPECT_THAT(JournalOf(d), ElementsAre("joined {}"));
    EXPECT_FALSE(log.ContainsPrefix("Remote call"));
}

TEST_F(RelayRoomTest, MasterClientHandsOverWhenItLeaves) {
    JoinAll(RoomOptions{});
    a->Run([] { RelayClient::Current().LeaveRoom(); });
    // No frame has passed: the leaver is out of the room as soon as the call returns, while the
    // others learn of it on their next frame.
    EXPECT_FALSE(ClientOf(*a).InRoom());
    sim.Step(1.0 / 72);
    // The departure is reported before the new master, so a handler for the second notice already
    // sees the room without actor 1.
    EXPECT_THAT(JournalOf(*b), ElementsAre("left 1", "master 2"));
    EXPECT_THAT(JournalOf(*c), ElementsAre("left 1", "master 2"));
    EXPECT_TRUE(ClientOf(*b).IsMasterClient());
    EXPECT_EQ(ClientOf(*c).CurrentRoom()->masterClientActor, 2);
    // The role is recorded twice, as the room's master number and as a flag on each player; both
    // have to agree after a handover.
    EXPECT_TRUE(ClientOf(*c).CurrentRoom()->GetPlayer(2)->isMasterClient);
    // The leaver is back in the lobby on its own.
    EXPECT_TRUE(StepUntil(sim, [&] { return ClientOf(*a).InLobby(); }));
}

TEST_F(RelayRoomTest, OwnershipAndDestroyAreCheckedAgainstOwnerAndMaster) {
    JoinAll(RoomOptions{});
    platform::testing::LogCapture log;
    Entity* piece = nullptr;
    b->Run([&] { piece = RelayClient::Current().Instantiate("Piece", {0, 0, 0}, glm::quat(1, 0, 0, 0)); });
    sim.Step(1.0 / 72);
    int viewId = piece->GetComponent<NetworkView>()->ViewId();

    // C neither owns it nor is master: both refused, nothing changes anywhere.
    c->Run([&] {
        // c is actor 3 and asks for the piece for itself. The owner is b (2) and the master is a
        // (1), so c has no right to transfer or destroy it.
        EXPECT_FALSE(RelayClient::Current().FindView(viewId)->TransferOwnership(3));
        EXPECT_FALSE(RelayClient::Current().Destroy(RelayClient::Current().FindView(viewId)));
    });
    // A refused transfer must not alter c's own copy either, or c would disagree with the rest of
    // the room.
    EXPECT_EQ(ClientOf(*c).FindView(viewId)->OwnerActor(), 2);

    // The owner hands it to C; everybody sees the new owner.
    b->Run([&] { EXPECT_TRUE(RelayClient::Current().FindView(viewId)->TransferOwnership(3)); });
    sim.Step(1.0 / 72);
    for (Device* d : {a, b, c}) {
        EXPECT_EQ(ClientOf(*d).FindView(viewId)->OwnerActor(), 3);
    }
    EXPECT_TRUE(ClientOf(*c).FindView(viewId)->IsMine());
    EXPECT_FALSE(ClientOf(*b).FindView(viewId)->IsMine());

    // The master client may destroy any object.
    a->Run([&] { EXPECT_TRUE(RelayClient::Current().Destroy(RelayClient::Current().FindView(viewId))); });
    sim.StepFrames(2);
    for (Device* d : {a, b, c}) {
        EXPECT_FALSE(ClientOf(*d).FindView(viewId));
    }
}

TEST_F(RelayRoomTest, LeavingDestroysLocalCopiesAndALeaversObjectsGoForEveryone) {
    JoinAll(RoomOptions{});
    Entity* ofA = nullptr;
    Entity* ofB = nullptr;
    a->Run([&] { ofA = RelayClient::Current().Instantiate("Piece", {0, 0, 0}, glm::quat(1, 0, 0, 0)); });
    b->Run([&] { ofB = RelayClient::Current().Instantiate("Piece", {0, 0, 0}, glm::quat(1, 0, 0, 0)); });
    sim.Step(1.0 / 72);
    // The ids are read before a leaves, because leaving destroys the entity behind `ofA`.
    int idA = ofA->GetComponent<NetworkView>()->ViewId();
    int idB = ofB->GetComponent<NetworkView>()->ViewId();
    // A `Ref` turns null when its entity is destroyed, which is what the check below reads; a raw
    // pointer would be left dangling.
    Ref<Entity> copyOfBOnA = ClientOf(*a).FindView(idB)->entity();

    a->Run([] { RelayClient::Current().LeaveRoom(); });
    sim.StepFrames(2);
    EXPECT_FALSE(copyOfBOnA);                  // A's local copies are gone
    EXPECT_FALSE(ClientOf(*c).FindView(idA));  // A's own object left with A
    EXPECT_TRUE(ClientOf(*c).FindView(idB));
}

TEST_F(RelayRoomTest, SceneObjectsBelongToTheRoomAndFollowTheMaster) {
    JoinAll(RoomOptions{});
    platform::testing::LogCapture log;
    Entity* table = nullptr;
    b->Run([&] {
        // Null comes back because b is not the master client; the same call from a succeeds.
        EXPECT_FALSE(
            RelayClient::Current().InstantiateSceneObject("Piece", {0, 0, 0}, glm::quat(1, 0, 0, 0)));
    });
    a->Run([&] {
        table = RelayClient::Current().InstantiateSceneObject("Piece", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    });
    ASSERT_TRUE(table);
    int viewId = table->GetComponent<NetworkView>()->ViewId();
    EXPECT_TRUE(table->GetComponent<NetworkView>()->IsSceneView());
    a->Run([] { RelayClient::Current().LeaveRoom(); });
    sim.StepFrames(2);
    ASSERT_TRUE(ClientOf(*b).FindView(viewId));  // stays with the room
    // A scene object has no player as owner, so `IsMine` follows the master role: once a leaves, b
    // is master and holds it, and c does not.
    EXPECT_TRUE(ClientOf(*b).FindView(viewId)->IsMine());
    EXPECT_FALSE(ClientOf(*c).FindView(viewId)->IsMine());
}

TEST_F(RelayRoomTest, CallsWithArgumentsThatDoNotFitAreRefused) {
    JoinAll(RoomOptions{});
    Entity* piece = nullptr;
    a->Run([&] { piece = RelayClient::Current().Instantiate("Piece", {0, 0, 0}, glm::quat(1, 0, 0, 0)); });
    sim.Step(1.0 / 72);
    a->Run([] { g_Journal->clear(); });
    platform::testing::LogCapture log;
    // The view on the owner's device. Rights are therefore not in question, and a refusal below
    // can come only from the name or the arguments.
    auto* view = piece->GetComponent<NetworkView>();
    struct Case {
        const char* name;
        Value list;
    };
    // In order: one argument missing, text for a number, a fraction for a whole number, a number
    // beyond the `int32_t` maximum of 2147483647, a number for text, and a name nobody registered.
    std::vector<Case> cases = {
        {"MoveTo", Value::array({1})},      {"MoveTo", Value::array({1, "two"})},
        {"MoveTo", Value::array({1.5, 2})}, {"MoveTo", Value::array({1, 5000000000LL})},
        {"Say", Value::array({42})},        {"Fly", Value::array()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.dump());
        // `CallWithList` takes an untyped list, so mismatches show up at run time. The target
        // includes the sender, so an accepted call would have left a line in a's journal.
        a->Run([&] { EXPECT_FALSE(view->CallWithList(c.name, CallTarget::All, c.list)); });
    }
    EXPECT_THAT(JournalOf(*a), IsEmpty());
    EXPECT_TRUE(log.Contains("Remote call Fly is not registered on Piece (Clone)"));
    EXPECT_TRUE(log.ContainsPrefix("Remote call MoveTo on Piece (Clone) refused: arguments [1,\"two\"]"));
}

TEST_F(RelayRoomTest, APeersBadDataIsLoggedAndNoDeviceGoesDown) {
    JoinAll(RoomOptions{});
    Entity* piece = nullptr;
    a->Run([&] { piece = RelayClient::Current().Instantiate("Piece", {0, 0, 0}, glm::quat(1, 0, 0, 0)); });
    sim.Step(1.0 / 72);
    int viewId = piece->GetComponent<NetworkView>()->ViewId();
    // Added after the listener from `Listen`, so on c the event is noted first and the exception
    // comes afterwards.
    c->Run([] {
        RelayClient::Current().OnEvent.Add([](const EventData& e) {
            if (e.code == 9) {
                throw std::runtime_error("listener cannot read it");
            }
        });
    });
    ClearJournals();
    platform::testing::LogCapture log;

    b->Run([&] {
        EXPECT_FALSE(RelayClient::Current().FindView(viewId)->CallWithList("MoveTo", CallTarget::All,
                                                                           Value::array({"caf\xe9", 1})));
        // The argument is valid text, so the call itself is accepted; the failure happens inside
        // the handler, when parsing throws on a and on c.
        RelayClient::Current().FindView(viewId)->Call("Store", CallTarget::Others, std::string("{not json"));
        RelayClient::Current().RaiseEvent(9, Value::array({1}));
    });
    sim.Step(1.0 / 72);
    auto linesWith = [&log](const std::string& text) {
        auto texts = log.Texts();
        return std::count_if(texts.begin(), texts.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // The sender refuses its own call too; the invalid byte is replaced in the line.
    EXPECT_EQ(linesWith("MoveTo on Piece (Clone) refused: arguments [\"caf\xEF\xBF\xBD\",1] do not fit"), 3);
    // One failure per receiver, a and c. `Others` leaves b out, so the handler does not run on the
    // sender.
    EXPECT_EQ(linesWith("Remote call Store on Piece (Clone) failed: "), 2);
    EXPECT_TRUE(log.Contains("Relay message dropped: listener cannot read it"));

    // An ordinary call after the failures shows that the views and the sender's stream still work
    // on both receivers.
    b->Run([&] { RelayClient::Current().FindView(viewId)->Call("MoveTo", CallTarget::All, 3, 4); });
    sim.Step(1.0 / 72);
    for (Device* d : {a, c}) {
        // The journals still hold the event from before. c has its line too, although its second
        // listener threw, and neither bad call left a trace.
        EXPECT_THAT(JournalOf(*d), ElementsAre("event 9 [1] from 2", "MoveTo 3,4 from 2"));
    }
}

TEST_F(RelayRoomTest, StreamsCarryTheOwnersTransformAtTheSerialisationRate) {
    JoinAll(RoomOptions{});
    Entity* piece = nullptr;
    a->Run([&] {
        // Ten times a second means one send every 0.1 s, so the 0.25 s advanced below leaves room
        // for two.
        RelayClient::Current().SetSerializationRate(10);
        piece = RelayClient::Current().Instantiate("Piece", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    });
    sim.Step(1.0 / 72);
    int viewId = piece->GetComponent<NetworkView>()->ViewId();
    piece->SetLocalPosition({1, 2, 3});
    Entity* copyOnB = ClientOf(*b).FindView(viewId)->entity();
    // A non-owner's copy moving does not move anybody else's.
    copyOnB->SetLocalPosition({9, 9, 9});
    sim.Advance(0.25);
    // The owner's stream overwrites the 9,9,9 that b set on its own copy. b does not own the view,
    // so its change is not sent to anyone and does not last.
    EXPECT_EQ(copyOnB->LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(ClientOf(*c).FindView(viewId)->entity()->LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(piece->LocalPosition(), glm::vec3(1, 2, 3));
}

TEST(RelayStreamTest, ReadsItemsOfTheRightTypeOnly) {
    RelayStream writer = RelayStream::ForWriting();
    // Items carry their type, so a reader must ask for them in the order and with the types used
    // when writing: an `int32_t`, a byte array, a vector.
    writer.Send(int32_t{2});
    writer.Send(Bytes{1, 2, 3});
    writer.Send(glm::vec3(1, 0, 0));
    RelayStream reader = RelayStream::ForReading(writer.TakeItems());
    EXPECT_TRUE(reader.NextIsInt());
    EXPECT_EQ(reader.Receive<int32_t>(), 2);
    EXPECT_FALSE(reader.NextIsInt());
    // A request of the wrong type yields an empty result and does not consume the item, which is
    // why the byte array can still be read on the next line.
    EXPECT_FALSE(reader.Receive<glm::vec3>());  // a byte array is next; it stays
    EXPECT_EQ(reader.Receive<Bytes>(), (Bytes{1, 2, 3}));
    EXPECT_EQ(reader.Receive<glm::vec3>(), glm::vec3(1, 0, 0));
    EXPECT_FALSE(reader.HasNext());
}

TEST_F(RelayRoomTest, LobbyListsVisibleRoomsWithTheirListedPropertiesAndJoinsCanFail) {
    RoomOptions small = OptionsWithProps();
    // With room for one player, a's own join fills the room, so any further join must fail.
    small.maxPlayers = 1;
    ASSERT_TRUE(JoinRoom(sim, *a, "full", small));
    RoomOptions hidden;
    hidden.isVisible = false;
    ASSERT_TRUE(JoinRoom(sim, *b, "hidden", hidden));

    RelayClient& client = ClientOf(*c);
    c->Run([&] { client.Connect(RelaySettings{}, "0.1"); });
    ASSERT_TRUE(StepUntil(sim, [&] { return client.InLobby(); }));
    // Two rooms exist, but the hidden one is not listed. A full room still is.
    ASSERT_EQ(client.RoomList().size(), 1u);
    EXPECT_EQ(client.RoomList()[0].name, "full");
    // The room also has FamilyPhotoIndex, which its options do not list for the lobby, so it does
    // not appear here.
    EXPECT_EQ(client.RoomList()[0].customProperties, Value({{"OwnerOculusId", "anna"}}));

    std::vector<std::string> failures;
    client.OnJoinRoomFailed.Add([&](int, const std::string& message) { failures.push_back(message); });
    // The room exists, so asking to join or create it does not create a second one: being full
    // makes the request fail.
    c->Run([&] { client.JoinOrCreateRoom("full", RoomOptions{}); });
    sim.Step(1.0 / 72);
    c->Run([&] { client.JoinRoom("nowhere"); });
    sim.Step(1.0 / 72);
    EXPECT_THAT(failures, ElementsAre("The room full is full.", "No room named nowhere."));
    // A failed join does not put the client back in the lobby; it stays connected and can make
    // another request, as the second attempt showed.
    EXPECT_EQ(client.State(), ClientState::ConnectedToMaster);
}

TEST_F(RelayRoomTest, ScriptedConnectionFailureIsReportedOnTheNextFrame) {
    RelayClient& client = ClientOf(*a);
    std::vector<std::string> seen;
    client.OnConnectionFailed.Add([&](DisconnectCause cause) { seen.push_back(ToString(cause)); });
    client.OnConnectedToMaster.Add([&] { seen.push_back("master"); });
    // Affects one attempt only: the next `Connect` fails and the one after it succeeds.
    RelayService::Shared().FailNextConnect();
    a->Run([&] { client.Connect(RelaySettings{}, "0.1"); });
    // `Connect` returns before the outcome is known; failure or success is reported on a later
    // frame, so callers must wait for the callback.
    EXPECT_EQ(client.State(), ClientState::Connecting);
    sim.Step(1.0 / 72);
    EXPECT_THAT(seen, ElementsAre("ServerUnreachable"));
    EXPECT_EQ(client.State(), ClientState::Disconnected);
    a->Run([&] { client.Connect(RelaySettings{}, "0.1"); });
    sim.Step(1.0 / 72);
    EXPECT_THAT(seen, ElementsAre("ServerUnreachable", "master"));
}

TEST_F(RelayRoomTest, LostConnectionLeavesAsALeaverAndTheClientRejoinsLikeALateJoiner) {
    RoomOptions options = OptionsWithProps();
    // This option is what makes the service drop c's cached event with c. Without it the event
    // would be replayed after the rejoin.
    options.cleanupCacheOnLeave = true;
    JoinAll(options);
    RaiseEventOptions cached{ReceiverGroup::Others, EventCaching::AddToRoomCache};
    c->Run([&] { RelayClient::Current().RaiseEvent(123, Value::array({"from c"}), cached); });
    a->Run([&] { RelayClient::Current().RaiseEvent(124, Value::array({"from a"}), cached); });
    sim.Step(1.0 / 72);
    ClearJournals();

    RelayClient& dropped = ClientOf(*c);
    std::vector<std::string> causes;
    dropped.OnDisconnected.Add([&](DisconnectCause cause) { causes.push_back(ToString(cause)); });
    ASSERT_TRUE(RelayService::Shared().LoseConnection(dropped));
    EXPECT_FALSE(RelayService::Shared().LoseConnection(dropped)) << "a lost connection is lost once";
    EXPECT_TRUE(causes.empty()) << "the client hears of it on its next frame";
    // The service removes the player at once, so the room already counts two while the lost client
    // has yet to hear about it.
    EXPECT_EQ(RelayService::Shared().PlayerCount("1001"), 2);
    sim.Step(1.0 / 72);
    EXPECT_THAT(causes, ElementsAre("ConnectionLost"));
    EXPECT_EQ(dropped.State(), ClientState::Disconnected);
    // c was not the master, so its loss brings a single line, with no handover after it.
    EXPECT_THAT(JournalOf(*a), ElementsAre("left 3"));
    EXPECT_THAT(JournalOf(*b), ElementsAre("left 3"));

    c->Run([] { g_Journal->clear(); });
    ASSERT_TRUE(JoinRoom(sim, *c, "1001"));
    sim.Step(1.0 / 72);
    // c comes back as any late joiner would: the properties first, then what the cache still
    // holds, which is a's event.
    EXPECT_THAT(JournalOf(*c), ElementsAre(R"(joined {"FamilyPhotoIndex":2,"OwnerOculusId":"anna"})",
                                           R"(event 124 ["from a"] from 1)"))
        << "its own earlier cached event went with it";
}

TEST_F(RelayRoomTest, ALostConnectionLeavesTheRoomBeforeItDisconnectsOnceEach) {
    ASSERT_TRUE(JoinRoom(sim, *a, "lost"));
    b->Run([] { RelayClient::Current().Connect(RelaySettings{}, "0.1"); });
    ASSERT_TRUE(StepUntil(sim, [&] { return ClientOf(*b).IsConnectedAndReady(); }));
    // `heard` holds the expected callbacks in order. A client outside a room has none to leave, so
    // it hears of the disconnection alone.
    const struct {
        const char* name;
        Device* device;
        std::vector<std::string> heard;
    } cases[] = {
        {"in a room", a, {"left room", "disconnected ConnectionLost"}},
        {"connected outside a room", b, {"disconnected ConnectionLost"}},
    };
    // Within this loop `c` is a case, not the fixture's device.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RelayClient& client = ClientOf(*c.device);
        std::vector<std::string> heard;
        client.OnLeftRoom.Add([&] {
            heard.push_back("left room");
            EXPECT_FALSE(client.InRoom()) << "the room is gone when the handlers run";
        });
        client.OnDisconnected.Add(
            [&](DisconnectCause cause) { heard.push_back(std::string("disconnected ") + ToString(cause)); });
        ASSERT_TRUE(RelayService::Shared().LoseConnection(client));
        // More frames than the delivery needs, so a callback that came twice would show up as an
        // extra line.
        sim.StepFrames(3);
        EXPECT_EQ(heard, c.heard);
        // The handlers capture this pass's `heard` by reference, so they must be removed before it
        // goes out of scope.
        client.OnLeftRoom.Clear();
        client.OnDisconnected.Clear();
    }
}

TEST_F(RelayRoomTest, OnlyTheMasterClientHandsTheMasterRoleOnAndEveryClientAgrees) {
    JoinAll(RoomOptions{});
    platform::testing::LogCapture log;
    bool refused = true;
    b->Run([&] { refused = !RelayClient::Current().SetMasterClient(2); });
    EXPECT_TRUE(refused) << "a non-master cannot take the role";
    // 9 is not the number of any player in the room, so even the master is refused.
    a->Run([&] { EXPECT_FALSE(RelayClient::Current().SetMasterClient(9)) << "nobody of that number"; });
    sim.StepFrames(2);
    for (Device* d : {a, b, c}) {
        // A refused request is silent for everyone: no callback fires and the master stays actor
        // 1.
        EXPECT_THAT(JournalOf(*d), IsEmpty());
        EXPECT_EQ(ClientOf(*d).CurrentRoom()->masterClientActor, 1);
    }

    a->Run([&] { EXPECT_TRUE(RelayClient::Current().SetMasterClient(3)); });
    EXPECT_THAT(JournalOf(*a), ElementsAre("master 3")) << "the old master at once";
    sim.StepFrames(2);
    for (Device* d : {a, b, c}) {
        SCOPED_TRACE(ClientOf(*d).LocalActorNumber());
        // For a this is still the line from inside its own call: the old master is not told a
        // second time when the change reaches the others.
        EXPECT_THAT(JournalOf(*d), ElementsAre("master 3"));
        EXPECT_EQ(ClientOf(*d).IsMasterClient(), d == c);
        EXPECT_EQ(ClientOf(*d).CurrentRoom()->masterClientActor, 3);
        EXPECT_TRUE(ClientOf(*d).CurrentRoom()->GetPlayer(3)->isMasterClient);
        EXPECT_FALSE(ClientOf(*d).CurrentRoom()->GetPlayer(1)->isMasterClient);
    }
    bool oldMasterRefused = true;
    // a gave the role away, so it cannot take it back; from now on that is for c to decide.
    a->Run([&] { oldMasterRefused = !RelayClient::Current().SetMasterClient(1); });
    EXPECT_TRUE(oldMasterRefused) << "the role has moved on";
}

// An array holding an array ... `depth` levels down to a zero, built without recursion.
Value Nested(int depth) {
    // Depth 0 gives a bare 0 and depth 2 gives [[0]]. Each round moves the value so far into a new
    // outer array, so no level is copied.
    Value value = 0;
    for (int level = 0; level < depth; ++level) {
        Value outer = Value::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

TEST_F(RelayRoomTest, ValuesNestedPastTheLimitAreRefusedWhereTheyEnterAndNeverReachAnyone) {
    JoinAll(RoomOptions{});
    Entity* piece = nullptr;
    a->Run([&] { piece = RelayClient::Current().Instantiate("Piece", {0, 0, 0}, glm::quat(1, 0, 0, 0)); });
    sim.Step(1.0 / 72);
    const int viewId = piece->GetComponent<NetworkView>()->ViewId();
    ClearJournals();

    // Each send takes a value `depth` levels deep in all (tables are built by moving, since copying
    // the deepest value would itself run out of stack).
    auto inTable = [](int depth) {
        Value table = Value::object();
        // The table itself counts as one level, so the value inside is one shallower: for a depth
        // of 64 it holds 63 nested arrays.
        table["Deep"] = Nested(depth - 1);
        return table;
    };
    // Wraps each way a value can enter the client behind one signature that returns whether it was
    // accepted, so the same checks apply to all five.
    struct Case {
        const char* kind;
        std::function<bool(RelayClient&, int depth)> send;
    };
    const Case cases[] = {
        {"room property", [&](RelayClient& r, int depth) { return r.SetRoomProperties(inTable(depth)); }},
        {"player property",
         [&](RelayClient& r, int depth) { return r.SetLocalPlayerProperties(inTable(depth)); }},
        {"event", [](RelayClient& r, int depth) { return r.RaiseEvent(11, Nested(depth)); }},
        {"call arguments",
         [viewId](RelayClient& r, int depth) {
             // Aimed at the others, so an accepted call is judged by what c receives.
             return r.FindView(viewId)->CallWithList("Keep", CallTarget::Others, Nested(depth));
         }},
        {"creation data",
         [](RelayClient& r, int depth) {
             // `Instantiate` reports a refusal by returning null, turned here into the same yes or
             // no as the other sends.
             return r.Instantiate("Piece", {0, 0, 0}, glm::quat(1, 0, 0, 0), 0, Nested(depth)) != nullptr;
         }},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.kind);
        // The first depth is the largest still accepted, which pins the limit exactly; the second
        // is far beyond it.
        for (int depth : {kMaxValueDepth, 20'000}) {
            SCOPED_TRACE(depth);
            const bool fits = depth <= kMaxValueDepth;
            platform::testing::LogCapture log;
            // Starts as the wrong answer, so the check fails unless the send ran and returned the
            // right one.
            bool sent = !fits;
            b->Run([&] { sent = entry.send(RelayClient::Current(), depth); });
            sim.StepFrames(2);
            EXPECT_EQ(sent, fits);
            const auto lines = log.Texts();
            EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                                  [](const std::string& line) {
                                      // Only the end of the line is compared, because the start
                                      // differs with the kind of value refused.
                                      return line.ends_with("nest deeper than 64 levels; not sent");
                                  }),
                      !fits);
            EXPECT_EQ(JournalOf(*c).empty(), !fits) << "what fits arrives; nothing else does";
            // Emptied after each send, so that whether c's journal is empty speaks for that send
            // alone.
            ClearJournals();
        }
    }
}

int AwakeCount(Device& device) {
    int count = 0;
    for (const std::string& line : JournalOf(device)) {
        // Searching backwards from position 0 can match only at the start of the line; the
        // comparison then adds 1 or 0.
        count += line.rfind("Awake", 0) == 0;
    }
    return count;
}

TEST_F(RelayRoomTest, APeersCreationsStopAtTheirTemplatesLimitOnEveryDeviceAndLateJoiner) {
    // The last argument is how many live objects of the template one creator may have on a peer's
    // device. "Piece" is registered without it and gets the default.
    TemplateRegistry::Register("FloodBunny", BuildPiece, 1);
    TemplateRegistry::Register("FloodBurrow", BuildPiece, 2);
    // c stays out for now, so that it can later take the whole flood from the cache as a late
    // joiner.
    for (Device* d : {a, b}) {
        Listen(*d);
        ASSERT_TRUE(JoinRoom(sim, *d, "1001", RoomOptions{}));
    }
    sim.StepFrames(2);
    ClearJournals();

    // Someone's own bunny, then a flood of bunnies, burrows and pieces from another device.
    Entity* ownBunny = nullptr;
    // The limit is counted per creator, so a's own bunny does not use up the one allowed to b.
    a->Run([&] { ownBunny = RelayClient::Current().Instantiate("FloodBunny", {}, glm::quat(1, 0, 0, 0)); });
    platform::testing::LogCapture log;
    std::vector<Entity*> flood;
    b->Run([&] {
        // b's own copies are not held to the limit: all 200 calls give it an entity, and the last
        // one is used below to send a call about an object that a has dropped.
        for (int i = 0; i < 200; ++i) {
            flood.push_back(RelayClient::Current().Instantiate("FloodBunny", {}, glm::quat(1, 0, 0, 0)));
        }
        for (int i = 0; i < 50; ++i) {
            RelayClient::Current().Instantiate("FloodBurrow", {}, glm::quat(1, 0, 0, 0));
            RelayClient::Current().Instantiate("Piece", {}, glm::quat(1, 0, 0, 0));
        }
        // Later messages for a dropped one are ignored quietly.
        flood.back()->GetComponent<NetworkView>()->Call("Say", CallTarget::Others, std::string("hello"));
    });
    sim.StepFrames(2);
    EXPECT_EQ(AwakeCount(*a), 1 + 1 + 2 + TemplateRegistry::kDefaultLivePerCreator)
        << "a's own bunny, then one bunny, two burrows and the default of pieces from b";
    // Of b's 200 bunnies a keeps one and drops 199, yet logs a single line, because the warning is
    // given once per creator and template.
    EXPECT_EQ(
        log.Count("[Relay] Dropped networked FloodBunny objects from player 2: more than 1 live at once"), 1);
    EXPECT_EQ(
        log.Count("[Relay] Dropped networked FloodBurrow objects from player 2: more than 2 live at once"),
        1);
    // a remembers the ids it dropped, so the call for the last bunny is ignored without being
    // reported as meant for an unknown view.
    EXPECT_FALSE(log.Contains("for unknown view"));

    // A late joiner takes the cached creations under the same limits: both people's bunnies.
    Listen(*c);
    ASSERT_TRUE(JoinRoom(sim, *c, "1001", RoomOptions{}));
    sim.StepFrames(2);
    // The total matches a's, with a's bunny now arriving as a peer's creation. The limits are
    // applied by the receiving device, so replaying the cache does not get round them.
    EXPECT_EQ(AwakeCount(*c), 1 + 1 + 2 + TemplateRegistry::kDefaultLivePerCreator);

    // Once b's first bunny is gone, a new one is welcome.
    b->Run([&] { RelayClient::Current().Destroy(flood.front()); });
    sim.StepFrames(2);
    ClearJournals();
    b->Run([&] { RelayClient::Current().Instantiate("FloodBunny", {}, glm::quat(1, 0, 0, 0)); });
    sim.StepFrames(2);
    // Bunnies dropped earlier do not count as live and do not come back: the one line is the new
    // bunny.
    EXPECT_EQ(AwakeCount(*a), 1);
    EXPECT_EQ(AwakeCount(*c), 1);
    (void)ownBunny;
}

}  // namespace
}  // namespace platform::relay
