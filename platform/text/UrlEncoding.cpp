/*
 * Converts between raw bytes and percent-encoded text for forms and URLs, and checks the shape of
 * absolute URIs. Both public decoders share Decode and differ only in whether "+" means a space.
 * The two encoders differ in what they leave alone: FormEncode escapes reserved characters so they
 * can be data, while EscapeUri keeps them as structure. Form bodies are split before their parts
 * are decoded, so an encoded separator stays inside its field.
 */
#include "platform/text/UrlEncoding.h"

#include <cctype>

#include "platform/text/HexDigits.h"

namespace platform::text {

namespace {

void AppendEscaped(std::string& out, unsigned char c) {
    out += '%';
    AppendHexByte(out, c);
}

// Decodes in a single pass and never looks at its own output again, so "%2541" becomes "%41" and
// not "A". The result is never longer than the input.
std::string Decode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+' && plusIsSpace) {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
                   HexDigitValue(text[i + 2]) >= 0) {
            // For "%2F" this is 2 * 16 + 15 = 47, the slash.
            out += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Takes an unsigned char because isalnum is undefined for negative values other than EOF. "%" is
// absent from the list, so EscapeUri has to recognise existing escapes itself.
bool IsUriSafe(unsigned char c) {
    if (std::isalnum(c)) {
        return true;
    }
    switch (c) {
        // unreserved
        case '-':
        case '.':
        case '_':
        case '~':
        // reserved, kept so the URL's structure survives
        case ':':
        case '/':
        case '?':
        case '#':
        case '[':
        case ']':
        case '@':
        case '!':
        case '$':
        case '&':
        case '\'':
        case '(':
        case ')':
        case '*':
        case '+':
        case ',':
        case ';':
        case '=':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string UrlEncoding::FormEncode(std::string_view text) {
    std::string out;
    // The worst case is three characters for each byte.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // A literal "+" also lands here and becomes %2B, which keeps it distinct from an
            // encoded space.
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::string UrlEncoding::FormBody(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The body is non-empty after the first field even if its name and value are both empty,
        // since "=" has been added.
        if (!body.empty()) {
            body += '&';
        }
        body += FormEncode(name);
        body += '=';
        body += FormEncode(value);
    }
    return body;
}

std::string UrlEncoding::FormDecode(std::string_view text) {
    return Decode(text, true);
}

FormFields UrlEncoding::ParseFormBody(std::string_view body) {
    FormFields fields;
    size_t start = 0;
    while (start <= body.size() && !body.empty()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) {
            end = body.size();
        }
        std::string_view pair = body.substr(start, end - start);
        // Empty pieces, as in "a=1&&b=2" or after a trailing "&", add no field.
        if (!pair.empty()) {
            // Only the first "=" separates, so "a=b=c" gives the value "b=c".
            size_t eq = pair.find('=');
            if (eq == std::string_view::npos) {
                fields.emplace_back(FormDecode(pair), "");
            } else {
                fields.emplace_back(FormDecode(pair.substr(0, eq)), FormDecode(pair.substr(eq + 1)));
            }
        }
        // After the last piece end is the body's size, so start passes it and the loop stops.
        start = end + 1;
    }
    return fields;
}

std::string UrlEncoding::EscapeUri(std::string_view url) {
    std::string out;
    out.reserve(url.size());
    for (size_t i = 0; i < url.size(); ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        if (c == '%' && i + 2 < url.size() && HexDigitValue(url[i + 1]) >= 0 &&
            HexDigitValue(url[i + 2]) >= 0) {
            // Only the "%" is written here; its two hex digits pass as alphanumerics in the next
            // rounds. A "%" without them becomes %25, so escaping a result again changes nothing.
            out += '%';  // an existing escape stays as it is
        } else if (IsUriSafe(c)) {
            out += static_cast<char>(c);
        } else {
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::string UrlEncoding::PercentDecode(std::string_view text) {
    return Decode(text, false);
}

bool UrlEncoding::IsAbsoluteUri(std::string_view text) {
    size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    std::string scheme;
    for (char c : text.substr(0, colon)) {
        auto byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte) && c != '+' && c != '-' && c != '.') {
            return false;
        }
        scheme += static_cast<char>(std::tolower(byte));
    }
    std::string_view rest = text.substr(colon + 1);
    if (rest.empty()) {
        return false;
    }
    for (char c : rest) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) {
            return false;
        }
    }
    if (scheme == "http" || scheme == "https" || scheme == "file") {
        if (rest.substr(0, 2) != "//") {
            return false;
        }
        // The search starts after the "//". For "//img.example/a.jpg" it finds index 13, giving 11
        // characters, "img.example". With no delimiter the count is huge and substr clips it to
        // the end.
        std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
        return scheme == "file" || !authority.empty();
    }
    return true;
}

}  // namespace platform::text
