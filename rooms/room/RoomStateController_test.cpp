/*
 * Drives the room controller on simulated devices and checks the resulting rooms, the remembered
 * ids and the log lines. Requests are answered only as the simulation advances, so a test acts
 * inside `people.Run`, steps until the effect shows, and then compares. `Run` selects the person
 * whose clients and per-device statics are current, which is why the helpers wrap even simple
 * reads in it. Failures are staged with FailNext just before the request they should hit. The last
 * two tests need no rooms and use a bare Simulation.
 */
#include "rooms/room/RoomStateController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/relay/RelayClient.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RelayPeers.h"
#include "platform/text/NumberParse.h"
#include "rooms/testing/RoomsFixture.h"

namespace tessel {
namespace {

using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformClient;
using platform::headsetplatform::PlatformRoom;
using platform::headsetplatform::PlatformService;
using platform::headsetplatform::PlatformUser;
using platform::headsetplatform::RoomJoinPolicy;
using platform::relay::RelayClient;
using platform::relay::Value;
using ::testing::ElementsAre;
using testing::RoomsFixture;
using testing::RoomsFixtureOptions;

// Every home scene carries the relay-first room controller instead of the home's own.
RoomsFixtureOptions WithVariant(bool localFiles = false) {
    // The `localFiles` option decides whether the relay room names in the test carry the "CES"
    // suffix.
    RoomsFixtureOptions options;
    options.localFiles = localFiles;
    options.homeExtras = [] { platform::Entity::Create("RoomState")->AddComponent<RoomStateController>(); };
    return options;
}

// Each device has its own controller, so the lookup runs on that person's device. The pointer is
// dereferenced unchecked: the home scene must already have created the component. Calls on the
// result that reach a client still belong inside `people.Run`.
RoomStateController& Variant(RoomsFixture& people, size_t index) {
    RoomStateController* controller = nullptr;
    people.Run(index, [&controller] { controller = RoomStateController::Instance(); });
    return *controller;
}

// Reads the platform service's own record and not what a client remembers. The bracketed texts
// tell a missing room from a missing entry when a comparison fails.
std::string StoredRelayName(uint64_t platformRoom) {
    auto room = PlatformService::Shared().FindRoom(platformRoom);
    if (!room) {
        return "(no room)";
    }
    auto entry = room->dataStore.find(RoomStateController::PhotonRoomIdKey);
    return entry == room->dataStore.end() ? "(none)" : entry->second;
}

// The static holds one value per device, so it is copied out while that person's device is
// current.
uint64_t CurrentOculusRoomIdOf(RoomsFixture& people, size_t index) {
    uint64_t id = 0;
    people.Run(index, [&id] { id = *RoomStateController::CurrentOculusRoomId; });
    return id;
}

std::optional<std::string> CurrentPhotonRoomIdOf(RoomsFixture& people, size_t index) {
    std::optional<std::string> name;
    people.Run(index, [&name] { name = *RoomStateController::CurrentPhotonRoomId; });
    return name;
}

// Asks the platform for the person's user and hands the answer to the controller.
void SignIn(RoomsFixture& people, size_t index) {
    // The controller is looked up when the answer arrives, not when the request is sent, and the
    // answer is dropped if there is none.
    people.Run(index, [] {
        PlatformClient::Current().GetLoggedInUser([](const Message<PlatformUser>& message) {
            if (RoomStateController* controller = RoomStateController::Instance()) {
                controller->GetLoggedInUserCallback(message);
            }
        });
    });
}

// The answer is what the call returns at once; the join itself completes in later steps, so
// callers have to wait for the room separately.
std::optional<std::string> CreateOrJoin(RoomsFixture& people, size_t index, const std::string& name,
                                        bool isPrivate = false) {
    std::optional<std::string> answer;
    people.Run(index, [&] { answer = Variant(people, index).CreateOrJoinPhotonRoom(name, isPrivate); });
    return answer;
}

bool InLobby(RoomsFixture& people, size_t index) {
    return platform::testing::ClientOf(people.DeviceOf(index)).InLobby();
}

void SetRoomProperty(RoomsFixture& people, size_t index, const std::string& key, const Value& value) {
    people.Run(index, [&] { RelayClient::Current().SetRoomProperties({{key, value}}); });
}

TEST(RoomStateController, SignInCreatesAnOpenPlatformRoomThatStoresTheUserNameAsItsRelayRoom) {
    // Declared ahead of the fixture, so it captures from the start and is destroyed after it.
    platform::testing::LogCapture log;
    // Person 0 signs in successfully and person 1 gets the failure, so the second case starts
    // without a room or a name.
    RoomsFixture people(2, WithVariant());
    SignIn(people, 0);
    // Two requests have to complete for this: creating the room and then storing the name in it.
    ASSERT_TRUE(
        people.StepUntil([&] { return StoredRelayName(people.PlatformRoomId(0)) == "tessel.user1"; }));
    // The service holds the entry before the controller hears of it, and the "Stored" line checked
    // below is written only when that answer arrives.
    people.Advance(0.1);  // the platform's answers

    uint64_t room = people.PlatformRoomId(0);
    EXPECT_EQ(CurrentOculusRoomIdOf(people, 0), room);
    EXPECT_EQ(CurrentPhotonRoomIdOf(people, 0), "tessel.user1");
    auto record = PlatformService::Shared().FindRoom(room);
    EXPECT_EQ(record->joinPolicy, RoomJoinPolicy::Everyone);
    EXPECT_EQ(record->maxUsers, RoomStateController::MAX_USERS);
    EXPECT_TRUE(log.Contains("[Multiplayer] Got logged in user"));
    EXPECT_TRUE(log.Contains("[Multiplayer] Stored PhotonRoomId tessel.user1 for platform room " +
                             std::to_string(room)));

    // A failed answer is logged twice and goes no further.
    PlatformService::Shared().FailNext("GetLoggedInUser", "The platform is offline");
    SignIn(people, 1);
    people.Advance(0.2);
    EXPECT_EQ(log.Count("[Multiplayer] Error in GetLoggedInUserCallback: The platform is offline"), 2);
    // The error returns before the name is set or a room is requested, so both stay at their
    // defaults.
    EXPECT_EQ(people.PlatformRoomId(1), 0u);
    EXPECT_EQ(CurrentPhotonRoomIdOf(people, 1), std::nullopt);
}

TEST(RoomStateController, JoinersFollowTheRelayRoomsOculusRoomIdAndCreateTheirOwnWithoutAUsableOne) {
    platform::testing::LogCapture log;
    RoomsFixture people(3, WithVariant());
    // A connects first; the lobby then joins "family", which names no platform room yet, so A
    // creates one and stores the relay room's name in it.
    EXPECT_EQ(CreateOrJoin(people, 0, "family"), std::nullopt);
    // The data-store entry is the last step of the chain, so the relay join and the room creation
    // are done once it appears.
    ASSERT_TRUE(people.StepUntil([&] { return StoredRelayName(people.PlatformRoomId(0)) == "family"; }));
    EXPECT_EQ(people.RelayRoomName(0), "family");
    const uint64_t roomOfA = people.PlatformRoomId(0);
    const std::string idOfA = std::to_string(roomOfA);
    EXPECT_EQ(CurrentOculusRoomIdOf(people, 0), roomOfA);
    EXPECT_TRUE(log.Contains("[Multiplayer] Created platform room " + idOfA));

    // Once the relay room names A's platform room, B follows it there.
    SetRoomProperty(people, 0, RoomStateController::OculusRoomIdKey, idOfA);
    // B is not connected yet, so the call has no name to return and the lobby makes the join
    // later.
    EXPECT_EQ(CreateOrJoin(people, 1, "family"), std::nullopt);
    // OnJoinOculusRoom sets this id only after a successful join, so the wait also covers the
    // platform's answer.
    ASSERT_TRUE(people.StepUntil([&] { return CurrentOculusRoomIdOf(people, 1) == roomOfA; }));
    EXPECT_EQ(people.PlatformRoomId(1), roomOfA);
    EXPECT_EQ(people.RelayRoomName(1), "family");
    EXPECT_EQ(CurrentOculusRoomIdOf(people, 1), roomOfA);
    EXPECT_EQ(PlatformService::Shared().FindRoom(roomOfA)->users.size(), 2u);
    EXPECT_TRUE(log.Contains("[Multiplayer] Joined platform room " + idOfA +
                             " owner: " + std::to_string(people[0].userId) + " count: 2"));
    EXPECT_TRUE(log.Contains("[Multiplayer] Successfully joined platform room " + idOfA));

    // A null value stands for the missing key. "abc", the empty text and "-5" are texts that do
    // not parse as an unsigned number, while 42 is a JSON number and is turned down before any
    // parsing.
    const std::vector<std::pair<std::string, Value>> unusable = {
        {"no key", nullptr}, {"letters", "abc"}, {"empty", ""}, {"negative", "-5"}, {"not text", 42},
    };
    for (const auto& [label, value] : unusable) {
        SCOPED_TRACE(label);
        // A stays in "family" throughout, which keeps the relay room and its properties alive
        // while B leaves and returns.
        SetRoomProperty(people, 0, RoomStateController::OculusRoomIdKey, value);
        people.Run(1, [&] { Variant(people, 1).LeavePhotonRoom(); });
        // The leave finishes in later steps, and B has to be back in the lobby before joining
        // again.
        ASSERT_TRUE(people.StepUntil([&] { return InLobby(people, 1); }));
        // LeavePhotonRoom does not leave the platform room, so B still has the one from the round
        // before. The wait below needs this id to recognise the new room.
        const uint64_t before = people.PlatformRoomId(1);
        // B is still connected this time, so the name comes back at once instead of nullopt.
        EXPECT_EQ(CreateOrJoin(people, 1, "family"), "family");
        ASSERT_TRUE(people.StepUntil([&] {
            return people.PlatformRoomId(1) != before &&
                   StoredRelayName(people.PlatformRoomId(1)) == "family";
        }));
        EXPECT_NE(people.PlatformRoomId(1), roomOfA);
        EXPECT_EQ(CurrentOculusRoomIdOf(people, 1), people.PlatformRoomId(1));
        EXPECT_EQ(people.RelayRoomName(1), "family");
    }

    // A platform join that fails creates a room instead.
    SetRoomProperty(people, 0, RoomStateController::OculusRoomIdKey, idOfA);
    people.Run(1, [&] { Variant(people, 1).LeavePhotonRoom(); });
    ASSERT_TRUE(people.StepUntil([&] { return InLobby(people, 1); }));
    const uint64_t before = people.PlatformRoomId(1);
    // Set before B asks to join, so that the failure hits B's attempt to enter A's room.
    PlatformService::Shared().FailNext("JoinRoom", "The room went away");
    CreateOrJoin(people, 1, "family");
    // The property names a valid room here, so a new id that is not A's can only come from the
    // fallback in OnJoinOculusRoom.
    ASSERT_TRUE(people.StepUntil([&] { return people.PlatformRoomId(1) != before; }));
    EXPECT_NE(people.PlatformRoomId(1), roomOfA);
    EXPECT_TRUE(log.Contains("[Multiplayer] The room went away"));

    // The master of a relay room that names a platform room publishes the id it joined there
    // (written plainly, where the creator wrote a leading zero).
    platform::relay::RoomOptions den;
    // The zero leaves the number unchanged but makes the text differ: for a room 7 the property
    // starts as "07" and must end as "7". The wait below can therefore succeed only if the master
    // rewrote it.
    den.customRoomProperties = {{RoomStateController::OculusRoomIdKey, "0" + idOfA}};
    // The third person creates "den" and so becomes its master. The join bypasses
    // CreateOrJoinPhotonRoom, yet OnJoinedRoom still follows the property.
    ASSERT_TRUE(people.JoinRelayRoom(2, "den", den));
    ASSERT_TRUE(people.StepUntil([&] { return people.RoomProperty(2, "OculusRoomId") == idOfA; }));
    EXPECT_EQ(people.PlatformRoomId(2), roomOfA);
}

TEST(RoomStateController, LocalFilesRoomsCarryTheSuffixAndPrivateRoomsStayOutOfTheLobby) {
    RoomsFixture people(3, WithVariant(true));
    EXPECT_EQ(CreateOrJoin(people, 0, "family"), std::nullopt);
    // The caller asked for "family"; only the name sent to the relay has the suffix.
    ASSERT_TRUE(people.StepUntil([&] { return people.RelayRoomName(0) == "familyCES"; }));
    people.Run(0, [] {
        const auto* room = RelayClient::Current().CurrentRoom();
        // ElementsAre also checks the order, so reordering kLobbyListedKeys would fail here.
        EXPECT_THAT(room->propertiesListedInLobby,
                    ElementsAre("LocationDescription", "OwnerId", "OwnerProfilePicUrl", "OculusRoomId"));
        EXPECT_EQ(room->maxPlayers, 4);
        EXPECT_TRUE(room->isVisible);
        EXPECT_TRUE(room->isOpen);
    });

    // Asked for while disconnected, the private room is still created hidden once the lobby joins it.
    people.Run(1, [&] { Variant(people, 1).CreatePrivateRoom(); });
    // The name is random and cannot be known beforehand, so any non-empty name ends the wait.
    ASSERT_TRUE(people.StepUntil([&] { return !people.RelayRoomName(1).empty(); }));
    std::string hidden = people.RelayRoomName(1);
    ASSERT_TRUE(hidden.ends_with("CES"));
    // Cutting off the three characters of "CES" must leave the plain decimal number from rnd64.
    EXPECT_TRUE(platform::text::TryParseUInt64(hidden.substr(0, hidden.size() - 3)).has_value()) << hidden;
    EXPECT_TRUE(Variant(people, 1)._RoomIsPrivate);
    people.Run(1, [] { EXPECT_FALSE(RelayClient::Current().CurrentRoom()->isVisible); });

    // The third person's lobby lists only the visible room.
    people.Run(2, [] { RelayClient::Current().Connect(platform::relay::RelaySettings{}, "0.1"); });
    ASSERT_TRUE(people.StepUntil([&] { return InLobby(people, 2); }));
    std::vector<std::string> listed;
    people.Run(2, [&listed] {
        for (const auto& room : RelayClient::Current().RoomList()) {
            listed.push_back(room.name);
        }
    });
    EXPECT_THAT(listed, ElementsAre("familyCES"));
    // The plain name is returned even though the room joined is "familyCES".
    EXPECT_EQ(CreateOrJoin(people, 2, "family"), "family");
    ASSERT_TRUE(people.StepUntil([&] { return people.RelayRoomName(2) == "familyCES"; }));
    EXPECT_FALSE(Variant(people, 2)._RoomIsPrivate);
}

TEST(RoomStateController, RejoinLeaveAndStateLines) {
    platform::testing::LogCapture log;
    RoomsFixture people(1, WithVariant());
    RoomStateController& variant = Variant(people, 0);
    // Called before any connection, so each field shows its empty form. The 7 is merely the
    // argument, and printing it beside a remembered id of 0 shows that the two fields are
    // independent.
    people.Run(0, [&] { variant.LogMultiplayerState(7); });
    EXPECT_TRUE(
        log.Contains("[Multiplayer] Relay state: Disconnected Relay room: None CurrentPhotonRoomId: Null "
                     "Platform room: 7 CurrentOculusRoomId: 0"));

    CreateOrJoin(people, 0, "den");
    // The id turns non-zero only when the platform room has been created or joined, at the end of
    // the relay steps.
    ASSERT_TRUE(people.StepUntil([&] { return CurrentOculusRoomIdOf(people, 0) != 0; }));
    const std::string room = std::to_string(people.PlatformRoomId(0));
    people.Run(0, [&] { variant.CheckState(); });
    // CheckState logs from the answer to its room query, so time has to pass before the lines
    // exist.
    people.Advance(0.1);
    EXPECT_TRUE(
        log.Contains("[Multiplayer] Relay state: InRoom Relay room: den CurrentPhotonRoomId: den "
                     "Platform room: " +
                     room + " CurrentOculusRoomId: " + room));
    EXPECT_TRUE(log.Contains("[Multiplayer] System voip state is Available"));
    // Emptied so that the check below sees only lines from the failing query.
    log.Clear();
    PlatformService::Shared().FailNext("GetCurrentRoom", "No answer");
    people.Run(0, [&] { variant.CheckState(); });
    people.Advance(0.1);
    // Only the start of the line is compared, up to the 0 that stands in for the unanswered room
    // id.
    EXPECT_TRUE(
        log.ContainsPrefix("[Multiplayer] Relay state: InRoom Relay room: den CurrentPhotonRoomId: den "
                           "Platform room: 0 "));

    // A lost connection comes back through a rejoin, into the same relay room; connected, it does nothing.
    ASSERT_TRUE(people.LoseRelayConnection(0));
    // RejoinRoom does nothing while the client is connected, so the loss has to take effect first.
    ASSERT_TRUE(people.StepUntil([&] { return people.RelayRoomName(0).empty(); }));
    people.Run(0, [&] { variant.RejoinRoom(); });
    // The line is written within the call itself, so no step is needed before counting.
    EXPECT_EQ(log.Count("[Multiplayer] Connecting via rejoin"), 1);
    ASSERT_TRUE(people.StepUntil([&] { return people.RelayRoomName(0) == "den"; }));
    people.Run(0, [&] { variant.RejoinRoom(); });
    // The count stays at 1 because the second call found the client connected and returned without
    // logging.
    EXPECT_EQ(log.Count("[Multiplayer] Connecting via rejoin"), 1);

    // Read now because the final log check needs the id, and the person has no platform room any
    // more by then.
    const std::string current = std::to_string(people.PlatformRoomId(0));
    people.Run(0, [&] { variant.LeavePhotonRoom(); });
    // Both statics are cleared within the call, before the relay has finished leaving.
    EXPECT_EQ(CurrentOculusRoomIdOf(people, 0), 0u);
    EXPECT_EQ(CurrentPhotonRoomIdOf(people, 0), std::nullopt);
    ASSERT_TRUE(people.StepUntil([&] { return InLobby(people, 0); }));
    EXPECT_FALSE(variant._RoomIsPrivate);

    // The platform room is left through the controller; a failed leave is logged.
    bool left = false;
    people.Run(0, [&left] { RoomStateController::LeaveOculusRoom([&left] { left = true; }); });
    // The callback fires after two answers in a row, first the current room and then the leave.
    ASSERT_TRUE(people.StepUntil([&] { return left; }));
    EXPECT_EQ(people.PlatformRoomId(0), 0u);
    EXPECT_TRUE(log.Contains("[Multiplayer] Left platform room " + current));
}

TEST(RoomStateController, PlatformRoomQueriesPassTheirAnswersOn) {
    platform::testing::LogCapture log;
    RoomsFixture people(1, WithVariant());
    CreateOrJoin(people, 0, "den");
    ASSERT_TRUE(people.StepUntil([&] { return CurrentOculusRoomIdOf(people, 0) != 0; }));
    const uint64_t room = people.PlatformRoomId(0);

    std::vector<std::string> answers;
    people.Run(0, [&] {
        // Both callbacks append to one list, so the final comparison checks which of them ran as
        // well as the order of the answers.
        auto onError = [&answers](const std::string& text) { answers.push_back("error " + text); };
        auto onRoom = [&answers](const PlatformRoom& found) {
            auto stored = found.dataStore.find("PhotonRoomId");
            answers.push_back("room " + std::to_string(found.id) + " " +
                              (stored == found.dataStore.end() ? "(none)" : stored->second));
        };
        RoomStateController::GetRoomData(room, onError, onRoom);
        // No room has this id, so the service answers with an error whose text must reach
        // `onError` unchanged.
        RoomStateController::GetRoomData(12345, onError, onRoom);
        RoomStateController::GetRoomData(room, {}, {});  // no callbacks: nothing to call
    });
    people.Advance(0.1);
    // Three queries give two entries, since the third had no callbacks to report through.
    EXPECT_THAT(answers, ElementsAre("room " + std::to_string(room) + " den", "error No room with id 12345"));

    // The current-room query still succeeds and only the second request fails, which exercises the
    // inner error branch of LeaveOculusRoom.
    PlatformService::Shared().FailNext("LeaveRoom", "Not now");
    bool left = false;
    people.Run(0, [&left] { RoomStateController::LeaveOculusRoom([&left] { left = true; }); });
    people.Advance(0.1);
    EXPECT_FALSE(left);
    EXPECT_EQ(log.Count("[Multiplayer] Error in Leave Room: Not now"), 2);
    EXPECT_EQ(people.PlatformRoomId(0), room);

    // The current-room query without an error callback only logs.
    PlatformService::Shared().FailNext("GetCurrentRoom", "Lost");
    // The room callback is empty and the error callback takes its default, so neither may be
    // called.
    people.Run(0, [] { RoomStateController::GetCurrentOculusRoom({}); });
    people.Advance(0.1);
    // Two, because LogErrorTwice writes the same line for the message and for the error.
    EXPECT_EQ(log.Count("[Multiplayer] Error in Get Current Room: Lost"), 2);
}

TEST(RoomStateController, HashSplitsTheTextByCharactersIntoTwoByteSwappedHalves) {
    platform::Simulation simulation;
    simulation.AddDevice().Run([] {
        platform::testing::LogCapture log;
        // These values pin the exact result, so a change to the split, the byte order or the hash
        // shows up. The empty text gives 0xC59D1C81 in both halves, which is the first number when
        // read as signed. "ab" and "abc" share their high half because both start with "a". The
        // accented text has five characters in six bytes and splits after the second character,
        // into two and three.
        const std::vector<std::pair<std::string, int64_t>> cases = {
            {"", -4207175133202408319},
            {"a", -4207175135776928540},
            {"ab", 3182088788950977767},
            {"abc", 3182088789177215806},
            {"h\xC3\xA9llo", -3509246612401333961},
            {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", -151762840676946255},
        };
        for (const auto& [text, expected] : cases) {
            SCOPED_TRACE(text);
            EXPECT_EQ(RoomStateController::GetHashCodeInt64(text), expected);
        }
        EXPECT_TRUE(log.Contains("[Multiplayer] Got hash 3182088789177215806 for input"));

        // The cast comes before the shift because shifting a negative signed value right would
        // fill the upper bits with its sign.
        auto high = [](int64_t hash) { return static_cast<uint64_t>(hash) >> 32; };
        auto low = [](int64_t hash) { return static_cast<uint64_t>(hash) & 0xffffffffu; };
        // One character: the first half is empty, the whole text is the second.
        EXPECT_EQ(high(RoomStateController::GetHashCodeInt64("a")),
                  high(RoomStateController::GetHashCodeInt64("")));
        // Three characters of three bytes each split after the first character, not inside it.
        EXPECT_EQ(high(RoomStateController::GetHashCodeInt64("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E")),
                  low(RoomStateController::GetHashCodeInt64("\xE6\x97\xA5")));
    });
}

TEST(RoomStateController, RandomNumbersHaveTwoNonNegativeHalvesAndDifferAcrossDevicesInOneFrame) {
    platform::Simulation simulation;
    auto& first = simulation.AddDevice();
    auto& second = simulation.AddDevice();
    uint64_t a = 0;
    uint64_t b = 0;
    // No simulation step lies between the two draws, so numbers derived from the frame time alone
    // would be equal.
    first.Run([&a] { a = RoomStateController::rnd64(); });
    second.Run([&b] { b = RoomStateController::rnd64(); });
    EXPECT_NE(a, b);

    uint64_t seenHigh = 0;
    uint64_t seenLow = 0;
    for (int i = 0; i < 64; ++i) {
        uint64_t value = RoomStateController::rnd64();
        // The mask picks bits 63 and 31, the top bit of each half, which must stay clear.
        EXPECT_EQ(value & 0x8000000080000000ull, 0u) << value;
        // OR-ing collects every bit seen so far. A given bit is missing from all 64 draws with a
        // chance of 1 in 2^64, so a random failure is practically ruled out.
        seenHigh |= value >> 32;
        seenLow |= value & 0xffffffffu;
    }
    // Both halves are drawn: across 64 draws every one of their 31 bits turns up.
    EXPECT_EQ(seenHigh, 0x7fffffffu);
    EXPECT_EQ(seenLow, 0x7fffffffu);
}

}  // namespace
}  // namespace tessel
