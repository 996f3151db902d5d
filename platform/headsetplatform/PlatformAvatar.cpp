/*
 * Implements both ends of a shared avatar. One side counts down its loading frames, builds the
 * joints and records the head pose into a packet each frame; the other queues packets by sequence
 * number and replays them on a head object. An app links the two by listening for recorded packets
 * and queuing them on the remote side.
 */
#include "platform/headsetplatform/PlatformAvatar.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"

namespace platform::headsetplatform {

void PlatformAvatar::SetVisemes(const float* values, int count) {
    // Clearing first means a shorter set leaves no old weights behind, and null values reset the
    // whole face.
    m_Visemes.fill(0.0f);
    int n = std::clamp(count, 0, kVisemeCount);
    if (values) {
        std::copy(values, values + n, m_Visemes.begin());
    }
}

namespace {

// The loaded body's joints down to the chest ("body/body_renderPart_0/root_JNT/body_JNT/chest_JNT"
// under the avatar), the chest at a seated adult's chest height.
constexpr const char* kChestJointPath[] = {"body", "body_renderPart_0", "root_JNT", "body_JNT", "chest_JNT"};
constexpr float kChestHeight = 0.9f;

void BuildSkeleton(Entity* avatar) {
    Entity* parent = avatar;
    for (const char* name : kChestJointPath) {
        // Joints that already exist are reused, so building adds no duplicates.
        Entity* joint = parent->FindChild(name);
        if (!joint) {
            joint = Entity::Create(name, parent);
            joint->SetLocalPosition(glm::vec3(0.0f));
        }
        parent = joint;
    }
    parent->SetLocalPosition({0.0f, kChestHeight, 0.0f});
}

}  // namespace

void PlatformAvatar::Update() {
    // The short circuit stops the countdown once loaded. Starting from 3, the third update loads.
    if (!m_AssetsLoaded && --m_FramesUntilLoaded <= 0) {
        m_AssetsLoaded = true;
        // Built before the event so that listeners can already find the chest joint.
        BuildSkeleton(entity());
        OnAssetsLoaded.Invoke();
    }
    if (m_Recording) {
        const TrackedPose& head = HeadsetRuntime::Of(*GetDevice()).HeadPose();
        m_RecordedPacket.Set(static_cast<float>(Time::Now()), head.position, head.rotation);
        // Listeners get a reference to a packet that the next recorded frame overwrites, so they
        // must copy it to keep it.
        OnPacketRecorded.Invoke(m_RecordedPacket);
    }
}

void AvatarRemoteDriver::QueuePacket(int32_t sequence, AvatarPacket packet) {
    if (sequence > m_LastPlayed) {
        // A repeated sequence number still in the queue replaces the earlier packet.
        m_Queue[sequence] = std::move(packet);
    }
}

void AvatarRemoteDriver::Update() {
    if (m_Queue.empty()) {
        return;
    }
    Entity* head = entity()->FindChild(kHeadName);
    if (!head) {
        head = Entity::Create(kHeadName, entity());
    }
    // Playing from a separate map lets a listener queue packets during playback without disturbing
    // this loop; they wait for the next update. The clear is needed because a moved-from map has
    // unspecified contents.
    std::map<int32_t, AvatarPacket> queued = std::move(m_Queue);
    m_Queue.clear();
    for (const auto& [sequence, packet] : queued) {
        head->SetLocalPosition(packet.Position());
        head->SetLocalRotation(packet.Rotation());
        // Set before the event, so a listener sees this packet as the last one played.
        m_LastPlayed = sequence;
        OnPacketPlayed.Invoke(sequence, packet);
    }
}

}  // namespace platform::headsetplatform
