#pragma once

#include <cstdint>

#include "platform/crypto/SecureRandom.h"

namespace tessel {

// Sequential identifiers: random, except that the last six bytes grow with the time they were made
// (bytes 10-11 the day since 1900-01-01, bytes 12-15 the time of day in 1/300 s), so identifiers made
// later sort later in stores that order by those bytes.
class GuidGenerator {
public:
    // At the device calendar's current instant.
    static platform::crypto::Guid GenerateGuid();
    // The same at a given UTC instant (milliseconds since 1970-01-01).
    static platform::crypto::Guid GenerateGuidAt(int64_t unixMilliseconds);
};

}  // namespace tessel
