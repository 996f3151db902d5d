#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/math/Color.h"
#include "platform/text/EnumNames.h"

namespace tessel {

enum class PriceType : int32_t { Coins = 0, Ads = 1 };

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::PriceType> {
    static constexpr platform::EnumEntry<tessel::PriceType> entries[] = {{tessel::PriceType::Coins, "Coins"},
                                                                         {tessel::PriceType::Ads, "Ads"}};
};

namespace tessel {

// An unlock price: coins, or adverts to watch. A value of 0 means free.
struct Price {
    PriceType type = PriceType::Coins;
    int32_t value = 0;

    static Price FromJson(const platform::json::Json& json);
};

// A colour theme of the casual games, a data asset named by `name` (the item name of its unlock and
// the stored selection). Colours are read from "#RRGGBB" or "#RRGGBBAA" texts.
struct ThemePreset {
    std::string name;
    Price price;
    std::vector<platform::Color> labelColors;
    std::vector<platform::Color> spriteColors;
    // May be empty; bricks without a label then take spriteColors.
    std::vector<platform::Color> spriteNoLabelColors;
    platform::Color emptyColor = platform::Color::White();
    platform::Color fieldColor = platform::Color::White();
    platform::Color text = platform::Color::Black();
    platform::Color background = platform::Color::Black();

    // Lists never empty are what every colouring needs; a theme without them is refused on load.
    bool HasColors() const { return !labelColors.empty() && !spriteColors.empty(); }

    static ThemePreset FromJson(const platform::json::Json& json);
};

using ThemePresetPtr = std::shared_ptr<const ThemePreset>;

// A colour of a list at an index held to the list's ends; white for an empty list.
platform::Color ClampedColor(const std::vector<platform::Color>& colors, int32_t index);

}  // namespace tessel
