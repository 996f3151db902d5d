#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Device;

// The engine's usage-analytics service, as a recorder: every custom event is kept with the result
// it was answered with, so tests and tools can read what was sent. Nothing leaves the device.

using AnalyticsValue = std::variant<bool, int32_t, int64_t, float, double, std::string>;
// Parameters in the order the caller gave them.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

enum class AnalyticsResult : int32_t {
    Ok = 0,
    NotInitialized = 1,
    Disabled = 2,
    TooManyParameters = 3,
    SizeLimitReached = 4,
    TooManyRequests = 5,
    InvalidData = 6,
    UnsupportedPlatform = 7,
};

const char* AnalyticsResultName(AnalyticsResult result);
// The text form of a value: numbers in the invariant default format, booleans as "True"/"False".
std::string AnalyticsValueText(const AnalyticsValue& value);

struct RecordedAnalyticsEvent {
    std::string name;
    std::optional<AnalyticsParameters> parameters;
    AnalyticsResult result = AnalyticsResult::Ok;
};

// The usage-analytics recorder of a device: UsageAnalytics::Of(device), or UsageAnalytics::Current().
class UsageAnalytics {
public:
    static UsageAnalytics& Of(Device& device);
    static UsageAnalytics& Current();

    AnalyticsResult CustomEvent(const std::string& name,
                                const std::optional<AnalyticsParameters>& parameters);

    const std::vector<RecordedAnalyticsEvent>& Events() const { return m_Events; }
    // The result later events are answered with (Ok unless set).
    void SetResult(AnalyticsResult result) { m_Result = result; }
    void Clear() { m_Events.clear(); }

private:
    std::vector<RecordedAnalyticsEvent> m_Events;
    AnalyticsResult m_Result = AnalyticsResult::Ok;
};

}  // namespace platform
