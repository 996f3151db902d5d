#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace platform::text {

// Reads an HTML-style colour: "#RRGGBB", "#RRGGBBAA", "#RGB" or "#RGBA" (hex digits in either case;
// a short form doubles each digit, "#F80" is "#FF8800"; alpha is 255 when not given) or one of the
// names red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey,
// black, orange, brown, maroon, green, olive, navy, teal, aqua and magenta (any case). Anything else,
// such as a hex text without "#", gives no value.
std::optional<Color32> TryParseHtmlColor32(std::string_view text);
std::optional<Color> TryParseHtmlColor(std::string_view text);

// Upper-case hex without "#": "RRGGBB" and "RRGGBBAA". Channels are clamped and rounded as
// Color::ToColor32 does.
std::string ToHtmlStringRGB(Color color);
std::string ToHtmlStringRGBA(Color color);
std::string ToHtmlStringRGB(Color32 color);
std::string ToHtmlStringRGBA(Color32 color);

}  // namespace platform::text
