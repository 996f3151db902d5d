#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/headsetplatform/AvatarPacket.h"

namespace platform::headsetplatform {

enum class AvatarLevelOfDetail : int32_t { Lowest = 1, Medium = 3, Highest = 5 };

// A lip-sync frame: viseme weights and a laughter score.
struct LipSyncFrame {
    int32_t frameNumber = 0;
    std::vector<float> visemes;
    float laughterScore = 0;
};

// A platform avatar of a user id. Its assets finish loading a few frames after it starts; while
// packet recording is on, it records its owner's head pose (in tracking space, from the device's
// headset) as one packet per frame.
class PlatformAvatar : public Behaviour {
public:
    static constexpr int kVisemeCount = 16;
    static constexpr int kLoadFrames = 3;

    std::string m_UserId;
    AvatarLevelOfDetail m_LevelOfDetail = AvatarLevelOfDetail::Medium;

    bool RecordPackets() const { return m_Recording; }
    void SetRecordPackets(bool record) { m_Recording = record; }
    Event<const AvatarPacket&> OnPacketRecorded;

    bool AssetsLoaded() const { return m_AssetsLoaded; }
    Event<> OnAssetsLoaded;

    const LipSyncFrame& CurrentLipSyncFrame() const { return m_LipSync; }
    void SetLipSyncFrame(const LipSyncFrame& frame) { m_LipSync = frame; }
    // Copies `count` values (at most 16) into the face's visemes; the rest become 0.
    void SetVisemes(const float* values, int count);
    const std::array<float, kVisemeCount>& Visemes() const { return m_Visemes; }
    bool LaughterEnabled() const { return m_Laughter; }
    void SetLaughterEnabled(bool enabled) { m_Laughter = enabled; }

protected:
    void Update() override;

private:
    bool m_Recording = false;
    AvatarPacket m_RecordedPacket;  // written over each frame, so recording allocates nothing
    bool m_AssetsLoaded = false;
    int m_FramesUntilLoaded = kLoadFrames;
    LipSyncFrame m_LipSync;
    std::array<float, kVisemeCount> m_Visemes{};
    bool m_Laughter = false;
};

// Plays packets received from another client in sequence order, each frame those queued since the
// last one, on the avatar's head: a child "Head" of its object (made when the first packet plays);
// the object itself stays where the app put it. Packets older than the last one played are dropped.
class AvatarRemoteDriver : public Behaviour {
public:
    void QueuePacket(int32_t sequence, AvatarPacket packet);
    int32_t LastPlayedSequence() const { return m_LastPlayed; }
    size_t QueuedCount() const { return m_Queue.size(); }
    // Each packet as it plays, with its sequence number.
    Event<int32_t, const AvatarPacket&> OnPacketPlayed;
    static constexpr const char* kHeadName = "Head";

protected:
    void Update() override;

private:
    std::map<int32_t, AvatarPacket> m_Queue;
    int32_t m_LastPlayed = -1;
};

}  // namespace platform::headsetplatform
