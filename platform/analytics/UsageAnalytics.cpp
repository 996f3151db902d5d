/*
 * Records custom events per device instead of sending them, answering each with a result that the
 * caller can preset. Two helpers turn results and parameter values into text.
 */
#include "platform/analytics/UsageAnalytics.h"

#include <memory>

#include "platform/core/Device.h"
#include "platform/core/PerDevice.h"
#include "platform/text/NumberFormat.h"

namespace platform {

const char* AnalyticsResultName(AnalyticsResult result) {
    switch (result) {
        case AnalyticsResult::Ok:
            return "Ok";
        case AnalyticsResult::NotInitialized:
            return "NotInitialized";
        case AnalyticsResult::Disabled:
            return "Disabled";
        case AnalyticsResult::TooManyParameters:
            return "TooManyParameters";
        case AnalyticsResult::SizeLimitReached:
            return "SizeLimitReached";
        case AnalyticsResult::TooManyRequests:
            return "TooManyRequests";
        case AnalyticsResult::InvalidData:
            return "InvalidData";
        case AnalyticsResult::UnsupportedPlatform:
            return "UnsupportedPlatform";
    }
    // Reached only by a value outside the enum, such as a cast from 8. With no default case above,
    // compilers can warn when a new result is left out.
    return "Unknown";
}

std::string AnalyticsValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The branch is chosen at compile time for each type the variant holds. Booleans need
            // their own branch, or they would go to the number formatter.
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else {
                return text::FormatNumber(v);
            }
        },
        value);
}

// An event is kept even when the answer is a failure, and nothing is validated. The result is
// copied into the record, so a later SetResult does not alter earlier events.
AnalyticsResult UsageAnalytics::CustomEvent(const std::string& name,
                                            const std::optional<AnalyticsParameters>& parameters) {
    m_Events.push_back({name, parameters, m_Result});
    return m_Result;
}

UsageAnalytics& UsageAnalytics::Of(Device& device) {
    // One static table serves all devices; a device's recorder is made on first use, so devices do
    // not see each other's events.
    static PerDeviceObject<UsageAnalytics> recorders;
    return recorders.In(device.Statics(), [] { return std::make_shared<UsageAnalytics>(); });
}

// Needs a current device, since the pointer is dereferenced as it is.
UsageAnalytics& UsageAnalytics::Current() {
    return Of(*Device::Current());
}

}  // namespace platform
