#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/calendar/DateTime.h"
#include "platform/calendar/DateTimeOffset.h"

namespace platform {

class Device;

// A device's calendar clock: the current instant in UTC, the device's time zone, and conversions
// between UTC and the zone's local date and time.
//
// The instant starts at the host's clock when the calendar is first used on a device, or at an
// instant set with SetUtcNow (tests, the runner's "calendar.utcNow"); from there it advances with the
// device's unscaled time, so it stays in step with simulated frames and never reads the wall clock
// again. The zone is an IANA name ("Europe/Berlin"), the host's zone by default; conversions use ICU's
// time-zone rules, daylight-saving changes included.
class DeviceCalendar {
public:
    // The calendar of a device, made on first use.
    static DeviceCalendar& Of(Device& device);
    // The calendar of the current device (a process-wide one without any device).
    static DeviceCalendar& Current();

    explicit DeviceCalendar(Device* device);
    ~DeviceCalendar();
    DeviceCalendar(const DeviceCalendar&) = delete;
    DeviceCalendar& operator=(const DeviceCalendar&) = delete;

    // Seconds since 1970-01-01 00:00:00 UTC.
    double UnixNow() const;
    DateTime UtcNow() const { return DateTime::FromUnixSeconds(UnixNow()); }
    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    // Fixes the current instant; it advances from here with unscaled time.
    void SetUtcNow(double unixSeconds);
    void SetUtcNow(const DateTime& utc) { SetUtcNow(utc.ToUnixSeconds()); }

    const std::string& TimeZoneId() const { return m_ZoneId; }
    // False (and the zone unchanged) when the name is not a known zone.
    bool SetTimeZone(std::string_view ianaName);

    // The zone's offset from UTC at an instant, in seconds (east positive).
    int32_t UtcOffsetSeconds(double unixSeconds) const;
    DateTime ToLocal(const DateTime& utc) const;
    DateTime LocalFromUnixSeconds(double unixSeconds) const {
        return ToLocal(DateTime::FromUnixSeconds(unixSeconds));
    }
    // The local date and time of an instant with the zone's offset at that instant (for ISO 8601 text).
    DateTimeOffset LocalWithOffset(const DateTime& utc) const;
    DateTimeOffset LocalNowWithOffset() const { return LocalWithOffset(UtcNow()); }
    // A local time inside a spring-forward gap, or one that occurs twice, is resolved by ICU's rules
    // (the offset in force before the change).
    DateTime ToUtc(const DateTime& local) const;

    // "2026-03-29 03:00:00 Europe/Berlin (UTC 2026-03-29 01:00:00)", for logs.
    std::string Describe() const;

    // "2026-03-29T01:30:00Z", "2026-03-29 01:30:00", "2026-03-29" (midnight UTC) or Unix seconds.
    static std::optional<double> ParseInstant(std::string_view text);
    // The host's zone, "UTC" when it cannot be told.
    static std::string HostTimeZoneId();

private:
    struct Zone;

    double UnscaledTime() const;

    Device* m_Device;
    double m_BaseUnixSeconds = 0;
    double m_BaseUnscaledTime = 0;
    std::string m_ZoneId;
    std::unique_ptr<Zone> m_Zone;
};

}  // namespace platform
