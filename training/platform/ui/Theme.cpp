/*
 * Builds a theme from JSON text and looks its styles up by type. FromJsonText pairs each JSON
 * field name with a member of the new theme and lets ReadText or ReadColor fill it; a field that
 * is absent or of the wrong kind leaves the member's default in place. GetText and GetColor then
 * map the enum values to those same members.
 */
#include "training/platform/ui/Theme.h"

#include <utility>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/text/HtmlColor.h"

namespace Mindloft::UI {

using Enums::ColorStyleType;
using Enums::TextStyleType;

// Font "Serif" at size 24 gives "Serif;24;", and without a font "No Font;24;". The font style is
// not part of the string.
std::string TextStyle::ToString() const {
    return platform::text::Format("{0};", font.value_or("No Font")) + platform::text::Format("{0};", size);
}

// The pointer refers to a member of this theme, so it is valid only as long as the theme lives.
// NotDefined, and a number outside the enum, give null, which callers have to expect.
const TextStyle* Theme::GetText(TextStyleType type) const {
    switch (type) {
        case TextStyleType::Header1:
            return &text_header1;
        case TextStyleType::Header2:
            return &text_header2;
        case TextStyleType::Header3:
            return &text_header3;
        case TextStyleType::Body:
            return &text_body;
        case TextStyleType::Caption:
            return &text_caption;
        case TextStyleType::CaptionLink:
            return &text_captionLink;
        case TextStyleType::Detail:
            return &text_detail;
        case TextStyleType::DetailSmaller:
            return &text_detailSmaller;
        case TextStyleType::Graph:
            return &text_graph;
        // The enum value is plural, the member and its JSON field singular.
        case TextStyleType::GraphNumbers:
            return &text_graphNumber;
        case TextStyleType::NotDefined:
            break;
    }
    return nullptr;
}

// Follows the rules of GetText: a pointer into this theme, or null when the type names no colour.
const ColorStyle* Theme::GetColor(ColorStyleType type) const {
    switch (type) {
        case ColorStyleType::White:
            return &color_white;
        case ColorStyleType::Black:
            return &color_black;
        case ColorStyleType::Grey:
            return &color_grey;
        case ColorStyleType::GreyDark:
            return &color_greyDark;
        case ColorStyleType::Background:
            return &color_background;
        case ColorStyleType::Primary:
            return &color_primary;
        case ColorStyleType::PrimaryAlpha:
            return &color_primary_alpha;
        case ColorStyleType::Hover:
            return &color_hover;
        case ColorStyleType::Pressed:
            return &color_pressed;
        case ColorStyleType::Selected:
            return &color_selected;
        case ColorStyleType::Error:
            return &color_error;
        case ColorStyleType::NotDefined:
            break;
    }
    return nullptr;
}

namespace {

// Each part is checked on its own, so a record with only a size changes the size and leaves font
// and font style as they were.
void ReadText(const platform::json::Json& record, const char* field, TextStyle& style) {
    auto found = record.find(field);
    if (found == record.end() || !found->is_object()) {
        return;
    }
    if (auto font = found->find("font"); font != found->end() && font->is_string()) {
        style.font = font->get<std::string>();
    }
    if (auto fontStyle = found->find("fontStyle");
        fontStyle != found->end() && fontStyle->is_number_integer()) {
        // The number is cast as it stands, so the JSON has to use the numeric values of FontStyle.
        style.fontStyle = static_cast<platform::ui::FontStyle>(fontStyle->get<int32_t>());
    }
    // Only whole numbers count: a size of 24.5 is passed over without a warning.
    if (auto size = found->find("size"); size != found->end() && size->is_number_integer()) {
        style.size = size->get<int32_t>();
    }
}

void ReadColor(const platform::json::Json& record, const char* field, ColorStyle& style) {
    auto found = record.find(field);
    if (found == record.end() || !found->is_string()) {
        return;
    }
    // Only a string that does not parse is warned about; a missing field or one that is not a
    // string was already passed over silently above. In each of these cases the default colour
    // stays.
    if (auto color = platform::text::TryParseHtmlColor(found->get<std::string>())) {
        style.color = *color;
    } else {
        platform::Log::Warning(std::string("Theme colour ") + field + " is not an HTML colour");
    }
}

}  // namespace

// Null is returned only when the text does not parse or its top level is not an object. Faulty
// single fields still give a theme, with defaults in their place.
std::shared_ptr<Theme> Theme::FromJsonText(const std::string& name, const std::string& text) {
    std::optional<platform::json::Json> record = platform::json::Parse(text);
    if (!record || !record->is_object()) {
        platform::Log::Warning("Theme " + name + " is not a JSON object");
        return nullptr;
    }
    auto theme = std::make_shared<Theme>();
    theme->assetName = name;
    // The table holds pointers into the theme, so the theme has to exist first. A new text style
    // needs a row here to be loaded and a case in GetText to be found.
    const std::pair<const char*, TextStyle*> texts[] = {
        {"text_header1", &theme->text_header1}, {"text_header2", &theme->text_header2},
        {"text_header3", &theme->text_header3}, {"text_body", &theme->text_body},
        {"text_caption", &theme->text_caption}, {"text_captionLink", &theme->text_captionLink},
        {"text_detail", &theme->text_detail},   {"text_detailSmaller", &theme->text_detailSmaller},
        {"text_graph", &theme->text_graph},     {"text_graphNumber", &theme->text_graphNumber},
    };
    for (const auto& [field, style] : texts) {
        ReadText(*record, field, *style);
    }
    // Colours work the same way, with GetColor as the counterpart; here each field is a string
    // rather than an object.
    const std::pair<const char*, ColorStyle*> colors[] = {
        {"color_white", &theme->color_white},
        {"color_black", &theme->color_black},
        {"color_grey", &theme->color_grey},
        {"color_greyDark", &theme->color_greyDark},
        {"color_background", &theme->color_background},
        {"color_primary", &theme->color_primary},
        {"color_primary_alpha", &theme->color_primary_alpha},
        {"color_hover", &theme->color_hover},
        {"color_pressed", &theme->color_pressed},
        {"color_selected", &theme->color_selected},
        {"color_error", &theme->color_error},
    };
    for (const auto& [field, style] : colors) {
        ReadColor(*record, field, *style);
    }
    return theme;
}

}  // namespace Mindloft::UI
