#pragma once

#include <string>

#include "games/casual/themes/ThemePreset.h"

namespace tessel {

// A casual game as a data asset: its price and the template of its game controller. Nothing reads it
// yet.
struct GamePreset {
    tessel::Price price;
    std::string gamePrefab;
};

}  // namespace tessel
