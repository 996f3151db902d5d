/*
 * Converts values from relay peers into typed ones, with a null pointer or an empty optional
 * standing for anything unusable. Text passes a nesting check before it is parsed, and reading a
 * video record builds on that path. The log helpers let callers report a refused room or player
 * property together with the reason.
 */
#include "rooms/room/PeerValues.h"

#include "app/seams/AppSeams.h"
#include "platform/json/Json.h"

namespace tessel::PeerValues {

namespace {
void LogIgnored(const char* kind, const char* key, const Value& value, const std::string& why) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(std::string("Ignoring ") + kind + " property " + key +
                                                      " = " + platform::json::Dump(value) + ": " + why,
                                                  TesselLoggingView::LogLevel::Error);
}
}  // namespace

// A table that is not an object counts as lacking the key. The result points into `table`, so it
// must not outlive it.
const Value* Find(const Value& table, const char* key) {
    if (!table.is_object()) {
        return nullptr;
    }
    auto found = table.find(key);
    return found == table.end() ? nullptr : &*found;
}

std::optional<std::string> TextOf(const Value* value) {
    if (!value || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

// Unsigned values are handled first: read as int64_t, 18446744073709551615 would turn into -1 and
// pass the range check. 2147483647 is accepted, 2147483648 is not, and a floating-point 3.0 gives
// nullopt.
std::optional<int32_t> Int32Of(const Value& value) {
    if (value.is_number_unsigned()) {
        uint64_t number = value.get<uint64_t>();
        return number <= static_cast<uint64_t>(INT32_MAX)
                   ? std::optional<int32_t>(static_cast<int32_t>(number))
                   : std::nullopt;
    }
    if (value.is_number_integer()) {
        int64_t number = value.get<int64_t>();
        return number >= INT32_MIN && number <= INT32_MAX
                   ? std::optional<int32_t>(static_cast<int32_t>(number))
                   : std::nullopt;
    }
    return std::nullopt;
}

// Integers are accepted as well, so 3 reads as 3.0f.
std::optional<float> FloatOf(const Value& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    return value.get<float>();
}

bool NestsWithinLimit(std::string_view text, const char* what) {
    // Depth is measured on the raw text, before any parsing; exactly kMaxValueDepth levels still
    // pass.
    if (platform::json::NestingDepth(text) <= platform::relay::kMaxValueDepth) {
        return true;
    }
    Seam<TesselLoggingView>::Get().LogMultiplayer(
        std::string("Ignoring ") + what + ": its text nests deeper than " +
            std::to_string(platform::relay::kMaxValueDepth) + " levels",
        TesselLoggingView::LogLevel::Error);
    return false;
}

std::optional<platform::json::Json> ParseJson(std::string_view text, const char* what) {
    return NestsWithinLimit(text, what) ? platform::relay::ParsePeerText(text) : std::nullopt;
}

std::optional<ApiVideo> VideoOf(const std::string& json, const char* key) {
    std::optional<platform::json::Json> parsed = ParseJson(json, key);
    // Text nested too deep is logged twice, by NestsWithinLimit and again here with the key.
    if (!parsed || !parsed->is_object()) {
        Seam<TesselLoggingView>::Get().LogMultiplayer(
            std::string("Ignoring the video under ") + key + ": its text is not a video record",
            TesselLoggingView::LogLevel::Error);
        return std::nullopt;
    }
    return ApiVideo::FromJson(*parsed);
}

void LogIgnoredRoomValue(const char* key, const Value& value, const std::string& why) {
    LogIgnored("room", key, value, why);
}

void LogIgnoredPlayerValue(const char* key, const Value& value, const std::string& why) {
    LogIgnored("player", key, value, why);
}

}  // namespace tessel::PeerValues
