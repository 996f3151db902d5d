#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

namespace TesselAnalytics {

// One usage event. Absent members are left out of the JSON.
struct TesselEvent {
    std::optional<std::string> SessionId;
    std::optional<std::string> EventType;
    std::optional<std::string> EventDetails;
    std::optional<int64_t> ContentId;
    std::optional<std::string> EventTime;
    std::optional<std::string> PublicToken;

    static TesselEvent FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// A session of the mock generator.
struct TesselSession {
    std::optional<std::string> SessionId;
    std::optional<std::string> UserName;
    std::optional<std::string> StartTime;

    static TesselSession FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace TesselAnalytics
