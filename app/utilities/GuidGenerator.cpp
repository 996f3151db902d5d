#include "app/utilities/GuidGenerator.h"

#include <cmath>

#include "platform/calendar/DeviceCalendar.h"

namespace tessel {
namespace {

constexpr int64_t kMillisecondsPerDay = 86'400'000;
// Days from 1900-01-01 to 1970-01-01.
constexpr int64_t kDaysFrom1900To1970 = 25'567;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

platform::crypto::Guid GuidGenerator::GenerateGuid() {
    double now = platform::DeviceCalendar::Current().UnixNow();
    return GenerateGuidAt(std::llround(now * 1000.0));
}

platform::crypto::Guid GuidGenerator::GenerateGuidAt(int64_t unixMilliseconds) {
    auto bytes = platform::crypto::SecureRandom::NewGuid().bytes;
    int64_t daysSince1970 = FloorDiv(unixMilliseconds, kMillisecondsPerDay);
    auto days = static_cast<int32_t>(daysSince1970 + kDaysFrom1900To1970);
    int64_t msOfDay = unixMilliseconds - daysSince1970 * kMillisecondsPerDay;
    // A count of 1/300 s, as the stores that sort by these bytes expect: divided by 3.333333 (not by
    // an exact 10/3) and truncated.
    auto ticks = static_cast<int64_t>(static_cast<double>(msOfDay) / 3.333333);
    bytes[10] = static_cast<uint8_t>(days >> 8);
    bytes[11] = static_cast<uint8_t>(days);
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<size_t>(12 + i)] = static_cast<uint8_t>(ticks >> (8 * (3 - i)));
    }
    return platform::crypto::Guid::FromBytes(bytes);
}

}  // namespace tessel
