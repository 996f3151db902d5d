#pragma once

#include <string>
#include <string_view>

#include "platform/http/HttpRequest.h"

namespace platform {

// Percent-encoding helpers shared by the HTTP client, its callers and the test servers.
class UrlEncoding {
public:
    // application/x-www-form-urlencoded: bytes other than letters, digits and "*-._" become %XX,
    // a space becomes "+". Text is taken as UTF-8 bytes.
    static std::string FormEncode(std::string_view text);
    static std::string FormBody(const HttpFields& fields);
    // Inverse of FormEncode ("+" is a space). Malformed escapes are kept as written.
    static std::string FormDecode(std::string_view text);
    // Fields of a form body, in order.
    static HttpFields ParseFormBody(std::string_view body);

    // Escapes a URL the way a URI string is escaped: reserved characters and existing escapes stay,
    // spaces and other unsafe bytes become %XX.
    static std::string EscapeUri(std::string_view url);
    // Decodes %XX escapes (no "+" rule), as in the path of a file URL.
    static std::string PercentDecode(std::string_view text);
};

}  // namespace platform
