#pragma once

#include "platform/render/Sprite.h"

namespace tessel::boardgames {

// The result panel's picture: a yellow thumbs-up on a blue cuff, outlined in dark brown, on a clear
// ground. It is drawn upright for a win and turned upside down (a thumbs-down) for a loss or a draw,
// so the picture must not look the same both ways up. Each call paints a new 64 x 64 texture that
// belongs to the sprite.
platform::SpritePtr ThumbsUpSprite();

}  // namespace tessel::boardgames
