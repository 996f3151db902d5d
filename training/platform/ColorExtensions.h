#pragma once

#include "platform/math/Color.h"

namespace tessel {

class ColorExtensions {
public:
    // Lightens (factor >= 0: c + (255 - c) * factor) or darkens (factor < 0: c * (1 + factor)) red,
    // green and blue, each cut toward zero to a whole number; alpha stays.
    static platform::Color32 ToBrightnessVariant(platform::Color32 colour, float factor);
};

}  // namespace tessel
