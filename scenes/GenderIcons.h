#pragma once

#include "platform/render/Sprite.h"

namespace tessel::scenes {

// The registration's gender pictures in white on clear, so an image's colour tints them: a ring with
// an arrow up to the right (male), a ring above a cross (female), a ring around a dot (other). Made
// once per process.
platform::SpritePtr GenderMaleIcon();
platform::SpritePtr GenderFemaleIcon();
platform::SpritePtr GenderOtherIcon();

}  // namespace tessel::scenes
