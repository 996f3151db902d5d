#pragma once

#include <string>

namespace Kettleforge::Utils {

// Salted text hashes: the MD5 digest of the input followed by the salt, as 32 upper-case hex digits.
class KFHashingUtility {
public:
    static std::string CreateHash(const std::string& input, const std::string& salt);
    // True when the test text and salt hash to exactly `hash` (case matters).
    static bool CheckHash(const std::string& hash, const std::string& test, const std::string& salt);
};

}  // namespace Kettleforge::Utils
