#pragma once

#include <memory>

namespace platform {
class Texture;
}

namespace tessel {

// The picture shown for content without a thumbnail of its own: a small dark frame with a play
// mark, one per device, shared by every surface that shows it (and never destroyed by them).
std::shared_ptr<platform::Texture> DefaultThumbnailTexture();

}  // namespace tessel
