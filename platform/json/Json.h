#pragma once

#include <concepts>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform::json {

// Objects whose keys come out sorted, and objects that keep the order members were written in.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// A record read from and written to JSON by field name:
//
//   struct Avatar {
//       std::string AvatarId;
//       int32_t Level = 1;
//       static Avatar FromJson(const platform::json::Json& j);   // starts from the defaults
//       platform::json::Json ToJson() const;                     // or OrderedJson to keep member order
//   };
//
// Both are written with JsonReader and JsonWriter; nested records, lists and optional members of
// record type are then read and written through these two functions.
template <class T>
concept ReadableRecord = requires(const Json& j) {
    { T::FromJson(j) } -> std::same_as<T>;
};
template <class T>
concept WritableRecord = requires(const T& t) {
    { t.ToJson() } -> std::convertible_to<OrderedJson>;
};

// Parses JSON text. Gives no value for malformed text (and the parser's message in `error` when
// given); never throws.
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
std::optional<OrderedJson> ParseOrdered(std::string_view text, std::string* error = nullptr);

// How deeply objects and arrays nest in JSON text (text inside strings does not count), read without
// building the value, so that a reader can refuse text deeper than it is willing to walk.
int NestingDepth(std::string_view text);

// Compact (indent < 0) or indented text; invalid UTF-8 in strings is replaced, never thrown on.
std::string Dump(const Json& value, int indent = -1);
std::string Dump(const OrderedJson& value, int indent = -1);

// A record from JSON text; no value when the text is not JSON.
template <ReadableRecord T>
std::optional<T> FromJsonText(std::string_view text, std::string* error = nullptr) {
    auto parsed = Parse(text, error);
    if (!parsed) {
        return std::nullopt;
    }
    return T::FromJson(*parsed);
}

template <WritableRecord T>
std::string ToJsonText(const T& record, int indent = -1) {
    return Dump(record.ToJson(), indent);
}

}  // namespace platform::json
