/*
 * Turns the text of a dropdown's selected option into a number. Both parsers go through
 * SelectedText, which yields no text for a null dropdown or an index outside the options, and they
 * fall back to 0 when text or number is absent.
 */
#include "toolkit/util/DropdownExtensions.h"

#include "platform/text/NumberParse.h"

namespace Kettleforge::Extensions {

namespace {
std::optional<std::string> SelectedText(const platform::ui::Dropdown* dropdown) {
    if (!dropdown) {
        return std::nullopt;
    }
    const auto& options = dropdown->Options();
    int index = dropdown->Value();
    // An empty option list is caught here too, since index 0 is not below size 0.
    if (index < 0 || static_cast<size_t>(index) >= options.size()) {
        return std::nullopt;
    }
    return options[static_cast<size_t>(index)].text;
}
}  // namespace

float DropdownExtensions::FloatValue(const platform::ui::Dropdown* dropdown) {
    std::optional<std::string> text = SelectedText(dropdown);
    return text ? platform::text::TryParseFloat(*text).value_or(0.0f) : 0.0f;
}

int32_t DropdownExtensions::IntValue(const platform::ui::Dropdown* dropdown) {
    std::optional<std::string> text = SelectedText(dropdown);
    return text ? platform::text::TryParseInt32(*text).value_or(0) : 0;
}

float DropdownExtensions::AsFloatPercent(const platform::ui::Dropdown* dropdown) {
    return FloatValue(dropdown) / 100.0f;
}

}  // namespace Kettleforge::Extensions
