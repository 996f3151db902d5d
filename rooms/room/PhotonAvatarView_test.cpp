/*
 * Checks the avatar packet path twice: through a room with two clients, comparing what one records
 * with what the other plays, and through hand-built streams given straight to OnSerializeView. The
 * room test depends on its order: the first person is checked alone, then the second joins, and
 * only then is there a copy of the avatar to listen to. The stream test starts from one good
 * record and spoils one thing at a time.
 */
#include "rooms/room/PhotonAvatarView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/relay/RelayClient.h"
#include "platform/testing/LogCapture.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/testing/RoomsFixture.h"

namespace tessel {
namespace {

using platform::headsetplatform::AvatarPacket;
using platform::headsetplatform::AvatarRemoteDriver;
using platform::headsetplatform::PlatformAvatar;
using platform::relay::Bytes;
using platform::relay::RelayStream;
using platform::relay::StreamItem;
using testing::RoomsFixture;

RoomsFixture::Person& Join(RoomsFixture& people, size_t index) {
    people.LoadHomeScene(index);
    EXPECT_TRUE(people.StepUntil([&] { return people.RelayRoomName(index) == "DEVROOM"; }, 3.0));
    people.Advance(MultiplayerPhotonOculusController::kAvatarCreationDelay + 0.05);
    return people[index];
}

// The home scene is not loaded by the fixture because Join loads it for each person, which lets
// the second arrive later than the first.
testing::RoomsFixtureOptions LocalFilesRoom() {
    testing::RoomsFixtureOptions options;
    options.roomController = true;
    options.loadHome = false;
    options.localFiles = true;
    return options;
}

// Here `viewer` is the index of the client whose scene is searched and `actor` the relay number of
// the avatar's owner, so viewer 1 with the first person's number gives the copy the second person
// sees. Null when that client has no such avatar.
platform::Entity* AvatarOf(RoomsFixture& people, size_t viewer, int actor) {
    auto* controller = people.RoomController(viewer);
    auto found = controller->m_PlayerAvatars.find(actor);
    return found == controller->m_PlayerAvatars.end() ? nullptr : found->second.Get();
}

TEST(PhotonAvatarViewTest, PacketsTravelInOrderOnlyWhileSomebodyElseIsThere) {
    RoomsFixture people(2, LocalFilesRoom());
    Join(people, 0);
    int actorA = 0;
    people.Run(0, [&] { actorA = platform::relay::RelayClient::Current().LocalActorNumber(); });
    platform::Entity* own = AvatarOf(people, 0, actorA);
    ASSERT_NE(own, nullptr);
    auto* view = own->GetComponent<PhotonAvatarView>();
    std::vector<Bytes> recorded;
    // Uses the same condition as the view's own handler, so the packet numbered n is recorded[n];
    // the comparison at the end relies on that.
    own->GetComponent<PlatformAvatar>()->OnPacketRecorded.Add([&](const AvatarPacket& packet) {
        if (people.RelayPlayerCount(0) >= 2) {
            recorded.push_back(packet.Bytes());
        }
    });
    people.Advance(0.5);
    EXPECT_TRUE(view->packetData.empty()) << "alone: nothing recorded";
    EXPECT_EQ(view->localSequence, 0);

    Join(people, 1);
    platform::Entity* aOnB = AvatarOf(people, 1, actorA);
    ASSERT_NE(aOnB, nullptr);
    std::vector<std::pair<int32_t, Bytes>> played;
    // Packets may have been played before this listener was added, so the first number it sees
    // need not be 0.
    aOnB->GetComponent<AvatarRemoteDriver>()->OnPacketPlayed.Add(
        [&](int32_t sequence, const AvatarPacket& packet) { played.emplace_back(sequence, packet.Bytes()); });
    // A pose set only now lets the last check tell that played packets really move the head of the
    // copy.
    people.Run(0, [] {
        platform::HeadsetRuntime::Current().SetHeadPose({{0.2f, 1.5f, 0.1f}, {1, 0, 0, 0}});
    });
    people.Advance(1.0);
    ASSERT_GT(played.size(), 10u);
    // The newest recorded packets may still be on their way, so fewer may have been played than
    // recorded.
    ASSERT_LE(played.size(), recorded.size());
    int32_t first = played.front().first;
    for (size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(i);
        // If the first number seen is 4, the entry at i = 2 must be number 6 and hold the bytes of
        // recorded[6].
        EXPECT_EQ(played[i].first, first + static_cast<int32_t>(i)) << "in order, none lost";
        EXPECT_EQ(played[i].second, recorded[static_cast<size_t>(played[i].first)]) << "the same bytes";
    }
    EXPECT_EQ(aOnB->FindChild("Head")->LocalPosition(), glm::vec3(0.2f, 1.5f, 0.1f));
}

TEST(PhotonAvatarViewTest, RecordsAreNumberedAndMalformedBatchesAreDroppedWithALogLine) {
    platform::Device device;
    device.Run([&] {
        AvatarPacket packet(1.0f, {1, 2, 3}, {1, 0, 0, 0});
        Bytes good = PhotonAvatarView::MakeRecord(7, packet);
        ASSERT_EQ(good.size(), PhotonAvatarView::kRecordHeaderSize + AvatarPacket::kSize);
        // The low byte comes first, so byte 0 holds all of the 7 and byte 4 all of the packet
        // size, as long as that size is below 256.
        EXPECT_EQ(good[0], 7);
        EXPECT_EQ(good[4], AvatarPacket::kSize);
        // Overwrites bytes 4 to 7 only, leaving the sequence number and the packet bytes as they
        // were.
        auto withLength = [&](int32_t length) {
            Bytes record = good;
            for (int i = 0; i < 4; ++i) {
                record[4 + static_cast<size_t>(i)] =
                    static_cast<uint8_t>(static_cast<uint32_t>(length) >> (8 * i));
            }
            return record;
        };
        // A missing count or record ends the reading quietly, while a malformed record is logged.
        // The length of 4 in the last case fits within the bytes, so it passes the range check and
        // is turned down by FromBytes instead.
        const struct {
            const char* name;
            std::vector<StreamItem> items;
            size_t queued;
            bool logged;
        } cases[] = {
            {"a good batch", {int32_t{1}, good}, 1, false},
            {"no count first", {good, int32_t{1}}, 0, false},
            {"a count above the records", {int32_t{3}, good}, 1, false},
            {"a length beyond the bytes", {int32_t{1}, withLength(1000)}, 0, true},
            {"a negative length", {int32_t{1}, withLength(-8)}, 0, true},
            {"a record of 5 bytes", {int32_t{1}, Bytes{1, 2, 3, 4, 5}}, 0, true},
            {"a length that is not a packet's", {int32_t{1}, withLength(4)}, 0, true},
        };
        // The entities of earlier cases are not destroyed, so each case takes a new view id, from
        // 5 upwards.
        int viewId = 5;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Another player's avatar, as it arrives.
            platform::Entity* remote = platform::Entity::Create("Remote");
            remote->AddComponent<platform::relay::NetworkView>()->SetViewId(viewId++, 2);
            auto* driver = remote->AddComponent<AvatarRemoteDriver>();
            auto* view = remote->AddComponent<PhotonAvatarView>();
            // The step lets Start run, which finds the driver; without it remoteDriver would be
            // empty and even the good batch would queue nothing.
            device.Step(1.0 / 72);
            ASSERT_EQ(view->remoteDriver.Get(), driver);
            platform::testing::LogCapture log;
            RelayStream stream = RelayStream::ForReading(c.items);
            view->OnSerializeView(stream, *remote->GetComponent<platform::relay::NetworkView>());
            EXPECT_EQ(driver->QueuedCount(), c.queued);
            EXPECT_EQ(log.ContainsPrefix("Dropping an avatar record"), c.logged);
        }
    });
}

}  // namespace
}  // namespace tessel
