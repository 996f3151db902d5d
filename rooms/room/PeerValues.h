#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/catalogue/ApiVideo.h"
#include "platform/json/Json.h"
#include "platform/relay/RelayTypes.h"

// Reading values that other clients wrote into room and player properties. A peer may write any
// kind of value under any key, so each value counts only when it has the kind its key carries: a
// value of another kind is logged and ignored, never converted.
namespace tessel::PeerValues {

using Value = platform::relay::Value;

// The value under `key` of a property table; null when the table is not one or lacks the key.
const Value* Find(const Value& table, const char* key);
// Text of a value, or none when it is not text (or absent).
std::optional<std::string> TextOf(const Value* value);
// A 32-bit integer (enumerations travel as their value); none for any other value.
std::optional<int32_t> Int32Of(const Value& value);
// A number as a 32-bit float; none for any other value.
std::optional<float> FloatOf(const Value& value);

// A JSON text a peer wrote (a property or event holding a record as text), parsed only when it nests
// no deeper than the relay carries (platform::relay::kMaxValueDepth); deeper text is refused with a
// log line naming `what`, malformed text gives none quietly (each reader says what it expected).
std::optional<platform::json::Json> ParseJson(std::string_view text, const char* what);
// Just the depth check of ParseJson, with its log line, for readers with their own parser.
bool NestsWithinLimit(std::string_view text, const char* what);

// The video a JSON text describes; none (with a log line naming `key`) when it is not a JSON object.
std::optional<ApiVideo> VideoOf(const std::string& json, const char* key);

// "Ignoring room property <key> = <value>: <why>" (or "player property"), logged as an error.
void LogIgnoredRoomValue(const char* key, const Value& value, const std::string& why);
void LogIgnoredPlayerValue(const char* key, const Value& value, const std::string& why);

}  // namespace tessel::PeerValues
