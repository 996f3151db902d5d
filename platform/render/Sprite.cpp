/*
 * Builds sprites from a whole texture or from a region of one, and converts their pixel sizes to
 * texture coordinates and world units. Both factories accept a null texture and still return a
 * sprite.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture.h"

namespace platform {

std::shared_ptr<const Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name,
                                                  float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // An explicit name wins over the texture's. The texture is read here and for the size, so it
    // can be moved into the sprite only after that.
    sprite->name = name.empty() && texture ? texture->name : std::move(name);
    if (texture) {
        sprite->pixelSize = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        sprite->textureRect = {0, 0, sprite->pixelSize.x, sprite->pixelSize.y};
    }
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const glm::vec4& region,
                                             glm::vec2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) {
        sprite->name = texture->name;
    }
    sprite->pixelSize = {region.z, region.w};
    sprite->textureRect = region;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->texture = std::move(texture);
    return sprite;
}

glm::vec4 Sprite::UvRect() const {
    // Without a usable texture or region the full 0..1 square is returned, which also avoids
    // dividing by zero.
    if (!texture || texture->Width() == 0 || texture->Height() == 0 || textureRect.z <= 0 ||
        textureRect.w <= 0) {
        return {0, 0, 1, 1};
    }
    glm::vec2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // A region of 64, 0, 32, 32 in a 128 x 64 texture gives 0.5, 0, 0.25, 0.5.
    return {textureRect.x / size.x, textureRect.y / size.y, textureRect.z / size.x, textureRect.w / size.y};
}

glm::vec2 Sprite::UnitSize() const {
    return pixelsPerUnit > 0 ? pixelSize / pixelsPerUnit : glm::vec2(0);
}

}  // namespace platform
