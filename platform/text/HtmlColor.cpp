/*
 * Reads colours from hex text or a fixed list of names and writes them back as hex. The 32-bit
 * functions do the work; the floating-point ones convert at the edge, after parsing and before
 * writing. A leading '#' decides between hex and names, and there is no second try the other way.
 */
#include "platform/text/HtmlColor.h"

#include <array>
#include <cstdint>

#include "platform/text/EnumNames.h"
#include "platform/text/HexDigits.h"

namespace platform::text {
namespace {

struct NamedColor {
    std::string_view name;
    // Red in the top byte and alpha in the lowest: 0x0000A0FF is blue 160 with alpha 255.
    uint32_t rgba;
};

constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},  {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"black", 0x000000FF},     {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},  {"maroon", 0x800000FF},
    {"green", 0x008000FF},     {"olive", 0x808000FF},   {"navy", 0x000080FF},   {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF},      {"magenta", 0xFF00FFFF},
}};

std::optional<Color32> ParseHex(std::string_view digits) {
    bool shortForm = digits.size() == 3 || digits.size() == 4;
    bool longForm = digits.size() == 6 || digits.size() == 8;
    if (!shortForm && !longForm) {
        return std::nullopt;
    }
    // Alpha starts at 255 and keeps it when only three channels are given.
    std::array<uint8_t, 4> channels = {0, 0, 0, 255};
    size_t count = shortForm ? digits.size() : digits.size() / 2;
    for (size_t i = 0; i < count; ++i) {
        // A short form reads one digit as both halves, so "8" becomes 8 * 16 + 8 = 136; a long
        // form takes the pair at 2i and 2i + 1.
        int high = HexDigitValue(digits[shortForm ? i : 2 * i]);
        int low = HexDigitValue(digits[shortForm ? i : 2 * i + 1]);
        // HexDigitValue gives -1 for a character that is no hex digit, and one such character
        // rejects the whole text.
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color32> TryParseHtmlColor32(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        return ParseHex(text.substr(1));
    }
    for (const auto& named : kNamedColors) {
        // Whole names are compared, so "reddish" does not match "red".
        if (detail::EqualsIgnoringAsciiCase(named.name, text)) {
            return Color32::FromRgba(named.rgba);
        }
    }
    return std::nullopt;
}

std::optional<Color> TryParseHtmlColor(std::string_view text) {
    if (auto color = TryParseHtmlColor32(text)) {
        return color->ToColor();
    }
    return std::nullopt;
}

std::string ToHtmlStringRGB(Color32 color) {
    std::string out;
    AppendHexByte(out, color.r);
    AppendHexByte(out, color.g);
    AppendHexByte(out, color.b);
    return out;
}

std::string ToHtmlStringRGBA(Color32 color) {
    std::string out = ToHtmlStringRGB(color);
    AppendHexByte(out, color.a);
    return out;
}

std::string ToHtmlStringRGB(Color color) {
    // Rounding to bytes happens here, once, so both overloads write the same digits for the same
    // Color32.
    return ToHtmlStringRGB(color.ToColor32());
}
std::string ToHtmlStringRGBA(Color color) {
    return ToHtmlStringRGBA(color.ToColor32());
}

}  // namespace platform::text
