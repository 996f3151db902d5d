/*
 * Keeps a clock for each device and converts between UTC and the local time of its zone with ICU.
 * The clock is a pair of base values, an instant and the unscaled time at which it held; UnixNow
 * adds the unscaled time passed since. Of creates a device's calendar at the first request, and
 * Current passes the current device to it. The constructor sets a zone, with UTC to fall back on,
 * and the conversions depend on that, since they use the zone directly.
 */
#include "platform/calendar/DeviceCalendar.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>

#include "platform/core/Device.h"
#include "platform/core/PerDevice.h"
#include "platform/log/Log.h"
#include "platform/text/NumberParse.h"

namespace platform {

// Holds the ICU object behind a type the class only declares, so users of the calendar need no ICU
// headers.
struct DeviceCalendar::Zone {
    std::unique_ptr<icu::TimeZone> timeZone;
};

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

double HostUnixSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The zone of an IANA name; none for a name ICU does not know.
std::unique_ptr<icu::TimeZone> CreateZone(std::string_view name) {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size()))));
    icu::UnicodeString id;
    // ICU answers an unknown name with a placeholder zone, not null, so the id has to be compared;
    // otherwise a misspelt name would pass as a zone without offset.
    if (!zone || zone->getID(id) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) {
        return nullptr;
    }
    return zone;
}

PerDevice<std::shared_ptr<DeviceCalendar>>& Calendars() {
    static PerDevice<std::shared_ptr<DeviceCalendar>> calendars;
    return calendars;
}

}  // namespace

DeviceCalendar& DeviceCalendar::Of(Device& device) {
    // Get takes no device, so the wanted one is made current first, whichever was current before.
    DeviceScope scope(&device);
    auto& calendar = Calendars().Get();
    if (!calendar) {
        calendar = std::make_shared<DeviceCalendar>(&device);
    }
    return *calendar;
}

DeviceCalendar& DeviceCalendar::Current() {
    if (Device* device = Device::Current()) {
        return Of(*device);
    }
    // With no device UnscaledTime is 0, so this calendar's instant stands still until SetUtcNow
    // moves it.
    static DeviceCalendar withoutDevice(nullptr);
    return withoutDevice;
}

DeviceCalendar::DeviceCalendar(Device* device) : m_Device(device), m_Zone(std::make_unique<Zone>()) {
    m_BaseUnixSeconds = HostUnixSeconds();
    m_BaseUnscaledTime = UnscaledTime();
    if (!SetTimeZone(HostTimeZoneId())) {
        SetTimeZone("UTC");
    }
}

// Defined here because destroying m_Zone needs the complete Zone.
DeviceCalendar::~DeviceCalendar() = default;

double DeviceCalendar::UnscaledTime() const {
    return m_Device ? m_Device->GetClock().unscaledTime : 0.0;
}

double DeviceCalendar::UnixNow() const {
    return m_BaseUnixSeconds + (UnscaledTime() - m_BaseUnscaledTime);
}

void DeviceCalendar::SetUtcNow(double unixSeconds) {
    // Both bases change together; with the old unscaled base, time that passed before this call
    // would be added to the new instant.
    m_BaseUnixSeconds = unixSeconds;
    m_BaseUnscaledTime = UnscaledTime();
}

bool DeviceCalendar::SetTimeZone(std::string_view ianaName) {
    auto zone = CreateZone(ianaName);
    if (!zone) {
        Log::Warning("Calendar: unknown time zone '" + std::string(ianaName) + "'; keeping " +
                     (m_ZoneId.empty() ? std::string("none") : m_ZoneId));
        return false;
    }
    m_Zone->timeZone = std::move(zone);
    m_ZoneId = std::string(ianaName);
    return true;
}

int32_t DeviceCalendar::UtcOffsetSeconds(double unixSeconds) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // ICU counts in milliseconds, and the offset is the sum of both parts: 3,600,000 + 3,600,000
    // for summer in Berlin gives 7200 s.
    m_Zone->timeZone->getOffset(unixSeconds * kMillisecondsPerSecond, false, raw, dst, status);
    return U_SUCCESS(status) ? (raw + dst) / 1000 : 0;
}

DateTimeOffset DeviceCalendar::LocalWithOffset(const DateTime& utc) const {
    int32_t offset = UtcOffsetSeconds(utc.ToUnixSeconds());
    // Shifted in whole ticks by the same offset that is stored, so DateTimeOffset::Utc gives back
    // exactly `utc`.
    return DateTimeOffset{DateTime::FromTicks(utc.Ticks() + offset * TimeSpan::kTicksPerSecond), offset};
}

DateTime DeviceCalendar::ToLocal(const DateTime& utc) const {
    return utc.AddSeconds(UtcOffsetSeconds(utc.ToUnixSeconds()));
}

DateTime DeviceCalendar::ToUtc(const DateTime& local) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // With `local` true, ICU reads the instant as the zone's wall-clock time.
    m_Zone->timeZone->getOffset(local.ToUnixSeconds() * kMillisecondsPerSecond, true, raw, dst, status);
    return U_SUCCESS(status) ? local.AddSeconds(-(raw + dst) / 1000.0) : local;
}

std::string DeviceCalendar::Describe() const {
    // Read once, so that the local and the UTC text name the same instant.
    double now = UnixNow();
    return LocalFromUnixSeconds(now).ToString() + " " + m_ZoneId + " (UTC " +
           DateTime::FromUnixSeconds(now).ToString() + ")";
}

std::optional<double> DeviceCalendar::ParseInstant(std::string_view text) {
    // Numbers come first, so a bare "2026" means 2026 seconds after the epoch, not a year.
    if (auto seconds = text::TryParseDouble(text)) {
        return seconds;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    char separator = 0;
    std::string copy(text);
    int fields = std::sscanf(copy.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &year, &month, &day, &separator, &hour,
                             &minute, &second);
    // The lengths refuse what sscanf lets through: "2026-3-29" fills three fields but has 9
    // characters. A date alone leaves the time fields at zero, which is midnight.
    bool dateOnly = fields == 3 && copy.size() == 10;
    bool dateAndTime = fields == 7 && (separator == 'T' || separator == ' ') &&
                       (copy.size() == 19 || (copy.size() == 20 && copy.back() == 'Z'));
    if (!dateOnly && !dateAndTime) {
        return std::nullopt;
    }
    auto value = DateTime::FromParts(year, month, day, hour, minute, second);
    return value ? std::optional<double>(value->ToUnixSeconds()) : std::nullopt;
}

std::string DeviceCalendar::HostTimeZoneId() {
    std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    if (!host || host->getID(id) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) {
        return "UTC";
    }
    return ToUtf8(id);
}

}  // namespace platform
