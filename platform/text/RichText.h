#pragma once

#include <string>
#include <string_view>

namespace platform::text {

// The rich-text tags that mark a stretch shown exactly as written.
inline constexpr std::string_view kNoParseOpen = "<noparse>";
inline constexpr std::string_view kNoParseClose = "</noparse>";

// Outside text (a peer's name, a title from a server) made safe to put into a rich-text label: it is
// shown exactly as written, so "<size=40>x" reads "<size=40>x" instead of turning the rest large.
std::string NeutraliseRichText(std::string_view text);

}  // namespace platform::text
