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

namespace tessel::section {

// Building blocks of the content sections' world-space interfaces.

// An interface element: a rect transform of `size` at `position` under `parent`.
platform::Entity* Element(const char* name, platform::Entity* parent, glm::vec2 size,
                          glm::vec2 position = {0, 0});
// A centred text element that the pointer passes through.
platform::ui::Text* Label(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                          int32_t fontSize, const std::string& text = "");
// A plain coloured rectangle.
platform::ui::Image* Panel(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                           platform::Color color);

}  // namespace tessel::section
