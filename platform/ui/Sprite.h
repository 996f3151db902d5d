#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace platform {
class Texture;
}

namespace platform::ui {

// Interface images draw the render layer's sprites.
using Sprite = platform::Sprite;
using SpritePtr = platform::SpritePtr;

}  // namespace platform::ui
