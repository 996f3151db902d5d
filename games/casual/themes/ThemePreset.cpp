/*
 * Reads prices and themes from JSON into plain values and picks colours from lists by index.
 * Reading colours is lenient: a missing or unreadable one keeps the default of its field, and a
 * bad list entry is dropped. Whether the resulting theme is usable is not decided here but by
 * whoever asks HasColors.
 */
#include "games/casual/themes/ThemePreset.h"

#include <algorithm>

#include "platform/json/JsonReader.h"
#include "platform/log/Log.h"
#include "platform/text/HtmlColor.h"

namespace tessel {
namespace {

void ReadColor(const platform::json::JsonReader& reader, const char* name, platform::Color& color) {
    const platform::json::Json* value = reader.Find(name);
    // A missing entry or one that is not a text keeps the default silently; only a text that fails
    // to parse is logged.
    if (!value || !value->is_string()) {
        return;
    }
    if (auto parsed = platform::text::TryParseHtmlColor(value->get<std::string>())) {
        color = *parsed;
    } else {
        platform::Log::Warning(std::string("A theme colour is not a colour: ") + name);
    }
}

void ReadColors(const platform::json::JsonReader& reader, const char* name,
                std::vector<platform::Color>& colors) {
    const platform::json::Json* list = reader.Find(name);
    if (!list || !list->is_array()) {
        return;
    }
    for (const platform::json::Json& value : *list) {
        auto parsed =
            value.is_string() ? platform::text::TryParseHtmlColor(value.get<std::string>()) : std::nullopt;
        if (!parsed) {
            platform::Log::Warning(std::string("A theme colour is not a colour in ") + name);
            // Dropping an entry moves the later ones up: of "#FF0000", "x", "#0000FF" the blue
            // lands at index 1.
            continue;
        }
        colors.push_back(*parsed);
    }
}

}  // namespace

Price Price::FromJson(const platform::json::Json& json) {
    Price price;
    platform::json::JsonReader reader(json);
    reader.Read("type", price.type, PriceType::Coins);
    reader.Read("value", price.value);
    return price;
}

ThemePreset ThemePreset::FromJson(const platform::json::Json& json) {
    ThemePreset theme;
    platform::json::JsonReader reader(json);
    reader.Read("name", theme.name);
    reader.Read("price", theme.price);
    ReadColors(reader, "labelColors", theme.labelColors);
    ReadColors(reader, "spriteColors", theme.spriteColors);
    ReadColors(reader, "spriteNoLabelColors", theme.spriteNoLabelColors);
    ReadColor(reader, "emptyColor", theme.emptyColor);
    ReadColor(reader, "fieldColor", theme.fieldColor);
    ReadColor(reader, "text", theme.text);
    ReadColor(reader, "background", theme.background);
    return theme;
}

platform::Color ClampedColor(const std::vector<platform::Color>& colors, int32_t index) {
    // Has to come first: an empty list would make `last` -1, and std::clamp needs a lower bound
    // that is not above the upper one.
    if (colors.empty()) {
        return platform::Color::White();
    }
    // Signed, so that a negative index clamps to 0: with 4 colours, index 7 gives entry 3 and
    // index -2 gives entry 0.
    const auto last = static_cast<int32_t>(colors.size()) - 1;
    return colors[static_cast<size_t>(std::clamp(index, 0, last))];
}

}  // namespace tessel
