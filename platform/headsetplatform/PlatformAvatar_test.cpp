/*
 * Records head poses on one avatar, passes them through raw bytes and replays them on another in
 * the same device, then checks how viseme weights are filled. Each pose is set before a step,
 * because recording and playback both happen in the frame update.
 */
#include "platform/headsetplatform/PlatformAvatar.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"

namespace platform::headsetplatform {
namespace {

TEST(PlatformAvatarTest, RecordedPacketsDriveARemoteCopyInSequenceOrder) {
    Device device;
    device.Run([&] {
        Entity* local = Entity::Create("LocalAvatar");
        auto* avatar = local->AddComponent<PlatformAvatar>();
        Entity* remote = Entity::Create("RemoteAvatar");
        auto* driver = remote->AddComponent<AvatarRemoteDriver>();
        int loaded = 0;
        avatar->OnAssetsLoaded.Add([&] { ++loaded; });

        std::vector<AvatarPacket> recorded;
        // Copies each packet, since the avatar reuses a single one for recording.
        avatar->OnPacketRecorded.Add([&](const AvatarPacket& p) { recorded.push_back(p); });
        device.Step(1.0 / 72);
        EXPECT_TRUE(recorded.empty());  // recording is off
        avatar->SetRecordPackets(true);
        // The two poses differ in x, 1 then 2, so the position tells which packet was played.
        HeadsetRuntime::Current().SetHeadPose({{1, 1.6f, 0}, {1, 0, 0, 0}});
        device.Step(1.0 / 72);
        HeadsetRuntime::Current().SetHeadPose({{2, 1.6f, 0}, {1, 0, 0, 0}});
        device.Step(1.0 / 72);
        ASSERT_EQ(recorded.size(), 2u);
        // Three steps have run by now, matching kLoadFrames; loading counts frames whether or not
        // recording is on.
        EXPECT_TRUE(avatar->AssetsLoaded());
        EXPECT_EQ(loaded, 1);

        // Through bytes, as they travel; the later one arrives first.
        auto second = AvatarPacket::FromBytes(recorded[1].Bytes().data(), recorded[1].Size());
        auto first = AvatarPacket::FromBytes(recorded[0].Bytes().data(), recorded[0].Size());
        ASSERT_TRUE(first && second);
        // Moves the remote avatar off the origin, so that a pose wrongly applied to the avatar
        // itself, or in world space, would show.
        remote->SetPosition({5, 0, 5});
        // Sequence 1 plays without waiting for 0, because a gap in the numbers does not hold
        // playback back.
        driver->QueuePacket(1, *second);
        device.Step(1.0 / 72);
        Entity* head = remote->FindChild("Head");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->LocalPosition(), glm::vec3(2, 1.6f, 0));
        EXPECT_EQ(remote->Position(), glm::vec3(5, 0, 5)) << "the avatar stays where it was put";
        driver->QueuePacket(0, *first);  // older than what played: dropped
        // Sequence 0 is not above the last played 1, so it was refused when queued and this step
        // has nothing to play.
        device.Step(1.0 / 72);
        EXPECT_EQ(head->LocalPosition(), glm::vec3(2, 1.6f, 0));
        EXPECT_EQ(driver->LastPlayedSequence(), 1);
        // Three bytes are not the 32 of a packet.
        EXPECT_FALSE(AvatarPacket::FromBytes(recorded[0].Bytes().data(), 3));
    });
}

TEST(PlatformAvatarTest, VisemesTakeAtMostSixteenValues) {
    Device device;
    device.Run([&] {
        auto* avatar = Entity::Create("Avatar")->AddComponent<PlatformAvatar>();
        std::vector<float> values(20, 0.5f);
        // Four values more than the face holds: the first 16 are taken and the last slot is
        // filled.
        avatar->SetVisemes(values.data(), 20);
        EXPECT_EQ(avatar->Visemes()[15], 0.5f);
        // With 15 values the last slot must fall back to 0 instead of keeping the 0.5 from the
        // call before.
        avatar->SetVisemes(values.data(), 15);
        EXPECT_EQ(avatar->Visemes()[14], 0.5f);
        EXPECT_EQ(avatar->Visemes()[15], 0.0f);
    });
}

}  // namespace
}  // namespace platform::headsetplatform
