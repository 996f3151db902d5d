#include "training/platform/ColorExtensions.h"

#include <algorithm>
#include <cstdint>

namespace tessel {
namespace {

uint8_t Vary(uint8_t channel, float factor) {
    float c = channel;
    float varied = factor >= 0 ? c + (255.0f - c) * factor : c * (1.0f + factor);
    // Factors outside -1..1 would leave the channel range; they are held at its ends.
    return static_cast<uint8_t>(std::clamp(varied, 0.0f, 255.0f));
}

}  // namespace

platform::Color32 ColorExtensions::ToBrightnessVariant(platform::Color32 colour, float factor) {
    return {Vary(colour.r, factor), Vary(colour.g, factor), Vary(colour.b, factor), colour.a};
}

}  // namespace tessel
