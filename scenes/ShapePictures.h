#pragma once

#include <cstddef>

#include "platform/render/Sprite.h"

namespace tessel::scenes {

// Eight plain shapes (circle, square, triangle, diamond, cross, plus, ring, moon), each also as a
// hollow outline: sixteen pictures in white on clear, so an image's or sprite's colour tints them.
// Made once per process.
inline constexpr size_t kShapePictures = 8;
inline constexpr size_t kShapeAndOutlinePictures = 2 * kShapePictures;
platform::SpritePtr ShapePicture(size_t index);
// "Circle" ... "Moon", and "Circle outline" ... for the hollow ones.
const char* ShapeName(size_t index);

}  // namespace tessel::scenes
