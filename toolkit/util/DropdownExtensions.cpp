#include "toolkit/util/DropdownExtensions.h"

#include "platform/text/NumberParse.h"

namespace Kettleforge::Extensions {

namespace {
std::optional<std::string> SelectedText(const UI::IDropdownSelection* dropdown) {
    return dropdown ? dropdown->SelectedOptionText() : std::nullopt;
}
}  // namespace

float DropdownExtensions::FloatValue(const UI::IDropdownSelection* dropdown) {
    std::optional<std::string> text = SelectedText(dropdown);
    return text ? platform::text::TryParseFloat(*text).value_or(0.0f) : 0.0f;
}

int32_t DropdownExtensions::IntValue(const UI::IDropdownSelection* dropdown) {
    std::optional<std::string> text = SelectedText(dropdown);
    return text ? platform::text::TryParseInt32(*text).value_or(0) : 0;
}

float DropdownExtensions::AsFloatPercent(const UI::IDropdownSelection* dropdown) {
    return FloatValue(dropdown) / 100.0f;
}

}  // namespace Kettleforge::Extensions
