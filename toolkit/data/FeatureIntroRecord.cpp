/*
 * Keeps a closing count and a closing time per feature key in LocalData and derives the days
 * passed from the time. Access goes through two helpers that cope with a null store: reads then
 * give 0 and writes are dropped.
 */
#include "toolkit/data/FeatureIntroRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/calendar/DeviceCalendar.h"
#include "toolkit/data/LocalData.h"

namespace Kettleforge {
namespace {

// 2000-01-01 00:00:00 UTC in Unix seconds.
constexpr int64_t kUnixSecondsAt2000 = 946684800;

// Clamping comes before the cast, which could otherwise turn a late time into a negative one.
int32_t ClampedToStoredRange(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t StoredInt(const std::string& key) {
    LocalData* store = LocalData::Instance();
    return store ? store->GetInt(key, 0) : 0;
}

void StoreInt(const std::string& key, int32_t value) {
    if (LocalData* store = LocalData::Instance()) {
        store->SetInt(key, value);
    }
}

}  // namespace

int64_t FeatureIntroRecord::SecondsSince2000() {
    const double unix = platform::DeviceCalendar::Current().UnixNow();
    return static_cast<int64_t>(std::floor(unix)) - kUnixSecondsAt2000;
}

int32_t FeatureIntroRecord::TimesShown() const {
    return StoredInt(kTimesShownKey + m_Key);
}

int32_t FeatureIntroRecord::LastClosing() const {
    return StoredInt(kLastTimeKey + m_Key);
}

void FeatureIntroRecord::CountClosing() const {
    StoreInt(kTimesShownKey + m_Key, TimesShown() + 1);
    StoreInt(kLastTimeKey + m_Key, ClampedToStoredRange(SecondsSince2000()));
}

int64_t FeatureIntroRecord::WholeDaysSinceLastClosing(int32_t secondsInDay) const {
    if (secondsInDay <= 0) {
        // The largest value meets any minimum of days, and leaving here keeps a zero divisor from
        // the division below.
        return std::numeric_limits<int64_t>::max();
    }
    // Subtracted in 64 bits; 200000 s passed with 86400 s in a day gives 2.
    return (SecondsSince2000() - LastClosing()) / secondsInDay;
}

}  // namespace Kettleforge
