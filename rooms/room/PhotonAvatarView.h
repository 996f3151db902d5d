#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/headsetplatform/AvatarPacket.h"
#include "platform/headsetplatform/PlatformAvatar.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayStream.h"

namespace tessel {

// Carries an avatar's pose from its owner to the other clients: the owner's platform avatar records
// a packet per frame; each becomes a numbered record, and every serialisation of the avatar's view
// sends the records gathered since the last one as one batch, which the other clients queue on the
// avatar's remote driver. Packets recorded while nobody else is in the room are dropped.
//
// A record, little-endian: i32 sequence number, i32 length N, N packet bytes.
class PhotonAvatarView : public platform::Behaviour, public platform::relay::StreamObserver {
public:
    static constexpr size_t kRecordHeaderSize = 8;

    // A pose to start from; held, not used.
    static inline platform::PerDevice<platform::headsetplatform::AvatarPacket> InitialPosePacket;

    platform::Ref<platform::relay::NetworkView> photonView;
    platform::Ref<platform::headsetplatform::PlatformAvatar> ovrAvatar;
    platform::Ref<platform::headsetplatform::AvatarRemoteDriver> remoteDriver;
    std::vector<platform::relay::Bytes> packetData;
    int32_t localSequence = 0;

    static platform::relay::Bytes MakeRecord(int32_t sequence,
                                             const platform::headsetplatform::AvatarPacket& packet);
    struct Record {
        int32_t sequence = 0;
        platform::headsetplatform::AvatarPacket packet;
    };
    // The record's sequence and packet; none (logged) when the record is malformed.
    static std::optional<Record> ReadRecord(const platform::relay::Bytes& record);

    void OnSerializeView(platform::relay::RelayStream& stream, platform::relay::NetworkView& view) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OnLocalAvatarPacketRecorded(const platform::headsetplatform::AvatarPacket& packet);
    void WriteRecords(platform::relay::RelayStream& stream);
    void ReadRecords(platform::relay::RelayStream& stream);
    bool m_Recording = false;
};

}  // namespace tessel
