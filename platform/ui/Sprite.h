#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace platform::ui {

// An image region drawn by an Image: a name, a size in pixels and how many pixels make one unit.
struct Sprite {
    std::string name;
    glm::vec2 pixelSize{0};
    float pixelsPerUnit = 100;
    glm::vec4 border{0};  // left, bottom, right, top, for sliced drawing
};
using SpritePtr = std::shared_ptr<const Sprite>;

// A texture shown by a raw image: the texture itself is opaque here (it belongs to the rendering
// layer); the interface needs its size.
struct UiTexture {
    std::string name;
    int width = 0;
    int height = 0;
    std::shared_ptr<void> handle;
};
using UiTexturePtr = std::shared_ptr<const UiTexture>;

}  // namespace platform::ui
