#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "platform/math/Color.h"

namespace platform {
class Entity;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel::widgets {

// The small pieces the content sections build their canvases from, in canvas units.
platform::Entity* Element(const char* name, platform::Entity* parent, glm::vec2 size,
                          glm::vec2 position = {0, 0});
// A centred label the pointer passes through.
platform::ui::Text* Label(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                          int32_t fontSize, const std::string& text = "");
// A plain coloured rectangle.
platform::ui::Image* Panel(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                           platform::Color color);

}  // namespace tessel::widgets
