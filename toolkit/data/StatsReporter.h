#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/analytics/UsageAnalytics.h"
#include "platform/core/PerDevice.h"

namespace Kettleforge {

// Front to the usage-analytics service, plus coarse range labels for numbers and durations so that
// event parameters take few distinct values.
class StatsReporter {
public:
    // Upper bound (inclusive) to label.
    using RangeTable = std::map<int32_t, std::string>;

    // Echoes every sent event to the log. Off unless a developer turns it on: event parameters can
    // carry what users said and the names they chose.
    static inline platform::PerDevice<bool> debug{false};

    static const RangeTable TimeRanges;
    static const RangeTable OneHundredOrUnderRangeList;
    static const RangeTable TenKOrUnderRangeList;
    static const RangeTable QuarterMillionOrUnder;

    static void CustomEvent(const std::string& customEventName,
                            const std::optional<platform::AnalyticsParameters>& eventData = std::nullopt);

    // The label of the first bound at or above the number rounded half to even; "unknown" for an
    // empty table, "out-of-range" when every bound is lower.
    static std::string QuantizeNumberForParam(float number, const RangeTable& ranges);
    // With convertToMinutes the seconds are first turned into whole minutes (rounded down).
    static std::string QuantizeTimeForParam(float time, bool convertToMinutes);
};

}  // namespace Kettleforge
