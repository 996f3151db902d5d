#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/calendar/DateTime.h"

namespace platform {

// A local date and time together with the zone's offset from UTC at that instant, so that it names one
// instant and can be written and read back as ISO 8601 text.
struct DateTimeOffset {
    DateTime local;
    int32_t offsetSeconds = 0;  // east of UTC positive

    DateTime Utc() const {
        return DateTime::FromTicks(local.Ticks() - offsetSeconds * TimeSpan::kTicksPerSecond);
    }
    double ToUnixSeconds() const { return Utc().ToUnixSeconds(); }

    // "2026-03-29T03:00:00.25+02:00": the seconds' fraction has up to seven digits, its trailing zeros
    // are left out (and the point with an all-zero fraction), the offset is written as +hh:mm or -hh:mm.
    std::string ToIso8601() const;
    void AppendIso8601(std::string& out) const;
    // Reads the form above; "Z" is taken as +00:00. None for anything else, including impossible
    // dates and offsets beyond 14 hours.
    static std::optional<DateTimeOffset> ParseIso8601(std::string_view text);

    bool operator==(const DateTimeOffset&) const = default;
};

}  // namespace platform
