/*
 * Carries recorded avatar packets from the owning client to the others as numbered byte records.
 * Start picks the role once, from the view's ownership: an owner subscribes to its avatar's
 * recording event, anyone else looks up the remote driver. On the owner, packets pile up in
 * packetData until a writing pass of OnSerializeView sends them and empties it. On the others, a
 * reading pass checks each record before its packet is queued.
 */
#include "rooms/room/PhotonAvatarView.h"

#include <cstring>

#include "platform/log/Log.h"
#include "platform/relay/RelayClient.h"

namespace tessel {

using platform::headsetplatform::AvatarPacket;
using platform::relay::Bytes;

namespace {

// Shifting unsigned bits fixes the byte order whatever the host's: 1000 is 0x3E8 and is written as
// E8 03 00 00.
void PutInt32(Bytes& bytes, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
}

// Does no bounds check, so the caller must know that four bytes follow the offset. Negative
// numbers survive the trip: F8 FF FF FF gives -8.
int32_t GetInt32(const Bytes& bytes, size_t offset) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits |= static_cast<uint32_t>(bytes[offset + static_cast<size_t>(i)]) << (8 * i);
    }
    return static_cast<int32_t>(bits);
}

}  // namespace

Bytes PhotonAvatarView::MakeRecord(int32_t sequence, const AvatarPacket& packet) {
    Bytes record;
    record.reserve(kRecordHeaderSize + packet.Size());
    PutInt32(record, sequence);
    PutInt32(record, static_cast<int32_t>(packet.Size()));
    record.insert(record.end(), packet.Bytes().begin(), packet.Bytes().end());
    return record;
}

// The length comes from the peer: a record that does not hold what it announces is dropped.
std::optional<PhotonAvatarView::Record> PhotonAvatarView::ReadRecord(const Bytes& record) {
    // Has to come before the header is read, and also keeps the unsigned subtraction of the header
    // size below from wrapping around.
    if (record.size() < kRecordHeaderSize) {
        platform::Log::Warning("Dropping an avatar record of " + std::to_string(record.size()) + " bytes");
        return std::nullopt;
    }
    int32_t sequence = GetInt32(record, 0);
    int32_t length = GetInt32(record, 4);
    // Bytes beyond the announced length are tolerated: a 20-byte record has 12 after its header,
    // so a length of 4 passes here and only those 4 bytes reach FromBytes.
    if (length < 0 || static_cast<uint64_t>(length) > record.size() - kRecordHeaderSize) {
        platform::Log::Warning("Dropping an avatar record announcing " + std::to_string(length) +
                               " bytes in " + std::to_string(record.size() - kRecordHeaderSize));
        return std::nullopt;
    }
    std::optional<AvatarPacket> packet =
        AvatarPacket::FromBytes(record.data() + kRecordHeaderSize, static_cast<size_t>(length));
    if (!packet) {
        platform::Log::Warning("Dropping an avatar record that holds no avatar packet");
        return std::nullopt;
    }
    return Record{sequence, std::move(*packet)};
}

void PhotonAvatarView::Start() {
    photonView = platform::Ref<platform::relay::NetworkView>(GetComponent<platform::relay::NetworkView>());
    // An object without a network view takes the remote branch too.
    if (photonView && photonView->IsMine()) {
        ovrAvatar = platform::Ref<platform::headsetplatform::PlatformAvatar>(
            GetComponent<platform::headsetplatform::PlatformAvatar>());
        if (ovrAvatar) {
            ovrAvatar->SetRecordPackets(true);
            ovrAvatar->OnPacketRecorded.Add(this, &PhotonAvatarView::OnLocalAvatarPacketRecorded);
            m_Recording = true;
        }
        packetData.clear();
    } else {
        remoteDriver = platform::Ref<platform::headsetplatform::AvatarRemoteDriver>(
            GetComponent<platform::headsetplatform::AvatarRemoteDriver>());
    }
}

void PhotonAvatarView::OnDisable() {
    // m_Recording is set only where the subscription is made, so this undoes nothing that was not
    // done, and a second call has no effect.
    if (m_Recording && ovrAvatar) {
        ovrAvatar->SetRecordPackets(false);
        ovrAvatar->OnPacketRecorded.Remove(this, &PhotonAvatarView::OnLocalAvatarPacketRecorded);
    }
    m_Recording = false;
}

void PhotonAvatarView::OnLocalAvatarPacketRecorded(const AvatarPacket& packet) {
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    // The count includes the local player. Returning before the record is made means a dropped
    // packet uses up no sequence number, so the numbers sent have no gaps.
    if (!room || room->PlayerCount() < 2) {
        return;
    }
    packetData.push_back(MakeRecord(localSequence++, packet));
}

void PhotonAvatarView::OnSerializeView(platform::relay::RelayStream& stream, platform::relay::NetworkView&) {
    if (stream.IsWriting()) {
        WriteRecords(stream);
    } else {
        ReadRecords(stream);
    }
}

void PhotonAvatarView::WriteRecords(platform::relay::RelayStream& stream) {
    // Sends nothing at all, not even a zero count; the reader then finds no count and stops.
    if (packetData.empty()) {
        return;
    }
    stream.Send(static_cast<int32_t>(packetData.size()));
    for (Bytes& record : packetData) {
        stream.Send(std::move(record));
    }
    // The records were moved from, so they must not stay for the next batch.
    packetData.clear();
}

// Without a count first the update holds no avatar data; a count above the records sent reads those
// that are there.
void PhotonAvatarView::ReadRecords(platform::relay::RelayStream& stream) {
    std::optional<int32_t> count = stream.Receive<int32_t>();
    if (!count) {
        return;
    }
    // A zero or negative count reads nothing.
    for (int32_t i = 0; i < *count; ++i) {
        std::optional<Bytes> bytes = stream.Receive<Bytes>();
        if (!bytes) {
            break;
        }
        std::optional<Record> record = ReadRecord(*bytes);
        // A malformed record costs only itself: the loop goes on with the next one.
        if (record && remoteDriver) {
            remoteDriver->QueuePacket(record->sequence, std::move(record->packet));
        }
    }
}

}  // namespace tessel
