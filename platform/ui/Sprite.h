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

// A texture shown by a raw image: its size, and the picture drawn when it has one (`handle` is left
// for the owner's own use).
struct UiTexture {
    std::string name;
    int width = 0;
    int height = 0;
    std::shared_ptr<void> handle;
    std::shared_ptr<const platform::Texture> texture;
};
using UiTexturePtr = std::shared_ptr<const UiTexture>;

}  // namespace platform::ui
