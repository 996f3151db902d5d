#pragma once

#include <string>

#include "platform/analytics/UsageAnalytics.h"

namespace tessel {

// The pet experience's usage events that say where they happened: each carries "LocationID", the
// AR-cloud facade's location id ("" where there is none, as in the headset), before its own
// parameters.
struct ExperienceStats {
    static void Report(const std::string& eventName, platform::AnalyticsParameters extra = {});
    static std::string LocationIdText();
};

}  // namespace tessel
