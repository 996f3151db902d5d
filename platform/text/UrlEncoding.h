#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::text {

// Name and value pairs of a form or a query, in order.
using FormField = std::pair<std::string, std::string>;
using FormFields = std::vector<FormField>;

// Percent-encoding of forms, URLs and file paths, as the HTTP client, the media layer and the test
// servers need it.
class UrlEncoding {
public:
    // application/x-www-form-urlencoded: bytes other than letters, digits and "*-._" become %XX,
    // a space becomes "+". Text is taken as UTF-8 bytes.
    static std::string FormEncode(std::string_view text);
    static std::string FormBody(const FormFields& fields);
    // Inverse of FormEncode ("+" is a space). Malformed escapes are kept as written.
    static std::string FormDecode(std::string_view text);
    // Fields of a form body, in order.
    static FormFields ParseFormBody(std::string_view body);

    // Escapes a URL the way a URI string is escaped: reserved characters and existing escapes stay,
    // spaces and other unsafe bytes become %XX.
    static std::string EscapeUri(std::string_view url);
    // Decodes %XX escapes (no "+" rule), as in the path of a file URL.
    static std::string PercentDecode(std::string_view text);

    // An absolute URI: a scheme (a letter, then letters, digits, "+", "-", "."), ":", and a rest without
    // spaces or control characters; "http", "https" and "file" need "//" and, except "file", a host.
    static bool IsAbsoluteUri(std::string_view text);
};

}  // namespace platform::text
