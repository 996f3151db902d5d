#pragma once

#include <cstdint>
#include <string>

namespace Kettleforge {

// How often an introduction of a feature was closed and when it was last, in local data under
// "FeatureIntroTimesShown-" and "FeatureIntroLastTime-" followed by the feature's key. Times are whole
// seconds since 2000-01-01 00:00 UTC on the device's calendar, worked out in 64 bits and kept within
// the store's 32-bit range (so a closing after 2068 is kept at the range's end).
class FeatureIntroRecord {
public:
    static constexpr const char* kTimesShownKey = "FeatureIntroTimesShown-";
    static constexpr const char* kLastTimeKey = "FeatureIntroLastTime-";

    explicit FeatureIntroRecord(std::string key) : m_Key(std::move(key)) {}

    // 0 when never closed.
    int32_t TimesShown() const;
    int32_t LastClosing() const;
    // One more closing, now.
    void CountClosing() const;
    // Whole days since the last closing, rounded toward zero (negative when the calendar was set back
    // before it). Only meaningful once closed; a day of no seconds counts as no time at all.
    int64_t WholeDaysSinceLastClosing(int32_t secondsInDay) const;

    static int64_t SecondsSince2000();

private:
    std::string m_Key;
};

}  // namespace Kettleforge
