#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(std::string_view text);
std::string ToText(std::span<const uint8_t> bytes);
std::string ToHex(std::span<const uint8_t> bytes, bool upperCase = false);
// Empty when the text is not an even number of hexadecimal digits.
Bytes FromHex(std::string_view hex);

// Overwrites the memory in a way the compiler cannot drop, then empties the container.
void SecureClear(Bytes& bytes);
void SecureClear(std::string& text);

// Key material that is wiped when it goes out of scope.
class SecretBytes {
public:
    SecretBytes() = default;
    explicit SecretBytes(Bytes bytes) : m_Bytes(std::move(bytes)) {}
    ~SecretBytes() { SecureClear(m_Bytes); }
    SecretBytes(SecretBytes&& other) noexcept : m_Bytes(std::move(other.m_Bytes)) {}
    SecretBytes& operator=(SecretBytes&& other) noexcept;
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    const Bytes& Get() const { return m_Bytes; }
    size_t Size() const { return m_Bytes.size(); }

private:
    Bytes m_Bytes;
};

}  // namespace platform::crypto
