#pragma once

#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

namespace platform::headsetplatform {

// One recorded avatar pose: the avatar's local position and rotation at a time, serialised as
// little-endian floats (time, position xyz, rotation wxyz).
class AvatarPacket {
public:
    static constexpr size_t kSize = 8 * sizeof(float);

    AvatarPacket() = default;
    AvatarPacket(float time, const glm::vec3& position, const glm::quat& rotation);
    // Writes a new pose over this packet, reusing its storage (the local avatar records one a frame).
    void Set(float time, const glm::vec3& position, const glm::quat& rotation);
    // A packet from received bytes; nothing when the bytes are not a packet.
    static std::optional<AvatarPacket> FromBytes(const uint8_t* data, size_t size);

    size_t Size() const { return m_Bytes.size(); }
    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
    float Time() const;
    glm::vec3 Position() const;
    glm::quat Rotation() const;

private:
    float Float(size_t index) const;
    std::vector<uint8_t> m_Bytes;
};

}  // namespace platform::headsetplatform
