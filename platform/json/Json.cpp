/*
 * Wraps the nlohmann parser and serializer so that malformed text comes back as an empty optional
 * and invalid UTF-8 as replacement characters, and measures nesting by scanning the raw text
 * without the parser.
 */
#include "platform/json/Json.h"

#include <algorithm>

namespace platform::json {
namespace {

// Writes the error only on failure, so text left in it by an earlier call survives a successful
// parse.
template <class JsonT>
std::optional<JsonT> ParseAs(std::string_view text, std::string* error) {
    try {
        return JsonT::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error) {
            *error = e.what();
        }
        return std::nullopt;
    }
}

}  // namespace

std::optional<Json> Parse(std::string_view text, std::string* error) {
    return ParseAs<Json>(text, error);
}

std::optional<OrderedJson> ParseOrdered(std::string_view text, std::string* error) {
    return ParseAs<OrderedJson>(text, error);
}

// Tracks whether it is inside a string: {"a":["}"]} gives 2, because the quoted brace is skipped.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is consumed unexamined, so an escaped quote does not
            // end the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

std::string Dump(const Json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Dump(const OrderedJson& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform::json
