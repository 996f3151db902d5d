/*
 * Sends events to the analytics service and turns numbers into range labels. A label comes from a
 * table keyed by inclusive upper bounds: the number is rounded and the first bound not below it
 * wins. Durations take the same path, after an optional conversion to minutes. A failed send is
 * reported through DebugText and does not stop the caller.
 */
#include "toolkit/data/StatsReporter.h"

#include <cmath>
#include <limits>

#include "platform/log/Log.h"
#include "platform/math/Rounding.h"
#include "toolkit/data/DebugText.h"

namespace Kettleforge {

namespace {
// As the last bound of a table it catches every integer above the others, so a lookup there always
// finds a label.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
}

// Each range starts just above the bound before it, so 3 to 5 share a label. The first entry also
// takes negative numbers.
const StatsReporter::RangeTable StatsReporter::TimeRanges = {
    {0, "< 1"},       {2, "1 to 2"},      {5, "3 to 5"},      {10, "6 to 10"},
    {20, "11 to 20"}, {30, "21 to 30"},   {45, "31 to 45"},   {60, "46 to 60"},
    {90, "61 to 90"}, {120, "91 to 120"}, {kMax, "over 120"},
};

// The worded ranges share their ends, but the bound decides: 5 is "five", 6 to 10 are "five to
// ten" and 11 is "ten to twenty".
const StatsReporter::RangeTable StatsReporter::OneHundredOrUnderRangeList = {
    {0, "none"},
    {1, "one"},
    {2, "two"},
    {3, "three"},
    {4, "four"},
    {5, "five"},
    {10, "five to ten"},
    {20, "ten to twenty"},
    {30, "twenty to thirty"},
    {40, "thirty to fourty"},
    {50, "fourty to fifty"},
    {75, "fifty to seventy-five"},
    {100, "seventy-five to 100"},
    {kMax, "over 100"},
};

const StatsReporter::RangeTable StatsReporter::TenKOrUnderRangeList = {
    {5, "0 to 5"},
    {10, "6 to 10"},
    {25, "11 to 25"},
    {50, "26 to 50"},
    {100, "51 to 100"},
    {250, "101 to 250"},
    {500, "251 to 500"},
    {1000, "501 to 1000"},
    {1500, "1001 to 1500"},
    {2000, "1,501 to 2,000"},
    {3000, "2,001 to 3,000"},
    {4000, "3,001 to 4,000"},
    {5000, "4,001 to 5,000"},
    {6000, "5,001 to 6,000"},
    {7000, "6,001 to 7,000"},
    {8000, "7,001 to 8,000"},
    {9000, "8,001 to 9,000"},
    {10000, "9,001 to 10,000"},
    {kMax, "over 10,000"},
};

// 250000 still falls under the last closed range; 250001 is the first to go over.
const StatsReporter::RangeTable StatsReporter::QuarterMillionOrUnder = {
    {100, "0 to 100"},
    {1000, "101 to 1000"},
    {2500, "1001 to 2500"},
    {5000, "2,501 to 5000"},
    {7500, "5,001 to 7,500"},
    {10000, "7,501 to 10,000"},
    {15000, "10,001 to 15,000"},
    {20000, "15,001 to 20,000"},
    {35000, "20,001 to 35,000"},
    {50000, "35,001 to 50,000"},
    {75000, "50,001 to 75,000"},
    {100000, "75,001 to 100,000"},
    {125000, "100,001 to 125,000"},
    {150000, "125,001 to 150,000"},
    {200000, "150,001 to 200,000"},
    {250000, "200,001 to 250,000"},
    {kMax, "over 250,000"},
};

void StatsReporter::CustomEvent(const std::string& customEventName,
                                const std::optional<platform::AnalyticsParameters>& eventData) {
    platform::AnalyticsResult result =
        platform::UsageAnalytics::Current().CustomEvent(customEventName, eventData);
    if (result != platform::AnalyticsResult::Ok) {
        DebugText::Debug("We got a not OK result from analytics!Event: '" + customEventName + "' Result: '" +
                         platform::AnalyticsResultName(result) + "'");
    }
    // The echo does not depend on the result above.
    if (*debug) {
        std::string line = "Sent Event " + customEventName + " With ";
        if (eventData) {
            for (const auto& [key, value] : *eventData) {
                // The separator follows the last pair too, and the tests compare the exact line.
                line += "[" + key + ": " + platform::AnalyticsValueText(value) + "], ";
            }
        }
        platform::Log::Info(line);
    }
}

std::string StatsReporter::QuantizeNumberForParam(float number, const RangeTable& ranges) {
    if (ranges.empty()) {
        return "unknown";
    }
    // NaN has no integer to round to, so it is answered before the rounding.
    if (std::isnan(number)) {
        return "out-of-range";
    }
    // Halves go to the even neighbour: 4.5 becomes 4 and 5.5 becomes 6.
    int32_t rounded = platform::math::RoundToEvenInt(number);
    auto it = ranges.lower_bound(rounded);
    // The end is reached only in a table whose highest bound is below the number, such as 11
    // against bounds 5 and 10.
    return it == ranges.end() ? "out-of-range" : it->second;
}

std::string StatsReporter::QuantizeTimeForParam(float time, bool convertToMinutes) {
    if (convertToMinutes) {
        // Rounding down keeps 179 s at 2 minutes, "1 to 2"; rounding to nearest would give 3 and
        // the next label. Without the conversion, the seconds are held against the same bounds.
        time = std::floor(time / 60.0f);
    }
    return QuantizeNumberForParam(time, TimeRanges);
}

}  // namespace Kettleforge
