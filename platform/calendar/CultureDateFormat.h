#pragma once

#include <string>
#include <string_view>

#include "platform/calendar/DateTime.h"

namespace platform {

// The date separator of a culture ("en_US" or "en-US" gives "/", "de_DE" "."), read from the culture's
// short date pattern; "/" when the pattern has none.
std::string CultureDateSeparator(std::string_view cultureName);

// A date and time written with a custom format: "yyyy", "MM" and "M", "dd" and "d", "HH" and "H", "mm",
// "ss" are the parts (two letters: at least two digits), "/" is the culture's date separator, text in
// single quotes and every other character is written as it is. "MM/dd" gives "03/29" for en_US.
std::string FormatDate(const DateTime& value, std::string_view format, std::string_view cultureName);

}  // namespace platform
