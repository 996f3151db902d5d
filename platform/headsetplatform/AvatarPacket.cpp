/*
 * Keeps a pose as 32 bytes and decodes it on demand. Set and FromBytes leave exactly kSize bytes,
 * while a default packet has none and reads as time 0, the origin and no rotation.
 */
#include "platform/headsetplatform/AvatarPacket.h"

#include <bit>

namespace platform::headsetplatform {

namespace {

void PutFloat(std::vector<uint8_t>& bytes, float value) {
    auto bits = std::bit_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        // Shifting fixes the byte order whatever the host's own: 1.0f has the bits 0x3F800000 and
        // is stored as 00 00 80 3F.
        bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
}

}  // namespace

AvatarPacket::AvatarPacket(float time, const glm::vec3& position, const glm::quat& rotation) {
    Set(time, position, rotation);
}

void AvatarPacket::Set(float time, const glm::vec3& position, const glm::quat& rotation) {
    // Clearing keeps the capacity, so later calls write into the same storage.
    m_Bytes.clear();
    m_Bytes.reserve(kSize);
    for (float value :
         {time, position.x, position.y, position.z, rotation.w, rotation.x, rotation.y, rotation.z}) {
        PutFloat(m_Bytes, value);
    }
}

std::optional<AvatarPacket> AvatarPacket::FromBytes(const uint8_t* data, size_t size) {
    if (!data || size != kSize) {
        return std::nullopt;
    }
    AvatarPacket packet;
    packet.m_Bytes.assign(data, data + size);
    return packet;
}

// The index counts floats, not bytes: 4 starts at byte 16, the rotation's w. Callers check the
// size first, as nothing is checked here.
float AvatarPacket::Float(size_t index) const {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits |= static_cast<uint32_t>(m_Bytes[index * 4 + i]) << (8 * i);
    }
    return std::bit_cast<float>(bits);
}

float AvatarPacket::Time() const {
    return m_Bytes.size() == kSize ? Float(0) : 0.0f;
}

glm::vec3 AvatarPacket::Position() const {
    return m_Bytes.size() == kSize ? glm::vec3(Float(1), Float(2), Float(3)) : glm::vec3(0.0f);
}

glm::quat AvatarPacket::Rotation() const {
    return m_Bytes.size() == kSize ? glm::quat(Float(4), Float(5), Float(6), Float(7))
                                   : glm::quat(1, 0, 0, 0);
}

}  // namespace platform::headsetplatform
