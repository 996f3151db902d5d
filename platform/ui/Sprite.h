#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace platform {
class Texture;
}

namespace platform::ui {

// An image region drawn by an Image: a name, a size in pixels and how many pixels make one unit,
// cut from a texture (the whole texture when the region is empty; without a texture the image is
// its plain colour).
struct Sprite {
    std::string name;
    glm::vec2 pixelSize{0};
    float pixelsPerUnit = 100;
    glm::vec4 border{0};  // left, bottom, right, top, for sliced drawing
    std::shared_ptr<const platform::Texture> texture;
    glm::vec4 textureRect{0};  // x, y, width, height in the texture's pixels, from its bottom left

    // A sprite of a whole texture, sized to it.
    static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<const platform::Texture> texture,
                                                     std::string name = {}, float pixelsPerUnit = 100);
    // The region in texture coordinates (0..1): x, y, width, height.
    glm::vec4 UvRect() const;
};
using SpritePtr = std::shared_ptr<const Sprite>;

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
