#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace platform {

class Texture;

// An image region: a name, a size in pixels and how many pixels make one unit, cut from a texture
// (the whole texture when the region is empty; without a texture it is drawn as its plain colour).
// Interface images and sprite renderers draw sprites. The texture belongs to whoever made the sprite,
// who may destroy it.
struct Sprite {
    std::string name;
    glm::vec2 pixelSize{0};
    float pixelsPerUnit = 100;
    glm::vec4 border{0};  // left, bottom, right, top, for sliced drawing
    std::shared_ptr<Texture> texture;
    glm::vec4 textureRect{0};  // x, y, width, height in the texture's pixels, from its bottom left
    glm::vec2 pivot{0.5f};     // the sprite's origin as a fraction of its region

    // A sprite of a whole texture, sized to it.
    static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {},
                                                     float pixelsPerUnit = 100);
    // A sprite cut from a region of a texture (x, y, width, height in its pixels) with its pivot.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture> texture, const glm::vec4& region,
                                                glm::vec2 pivot, float pixelsPerUnit = 100);
    // The region in texture coordinates (0..1): x, y, width, height.
    glm::vec4 UvRect() const;
    // Its size in world units (pixels over pixels per unit).
    glm::vec2 UnitSize() const;
};
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform
