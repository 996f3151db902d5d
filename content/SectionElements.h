#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "app/ui/Style.h"
#include "platform/math/Color.h"

namespace platform {
class Entity;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel::section {

// Building blocks of the content sections' world-space interfaces, in the interface kit's palette.
// The sections size their words themselves.

// An interface element: a rect transform of `size` at `position` under `parent`.
platform::Entity* Element(const char* name, platform::Entity* parent, glm::vec2 size,
                          glm::vec2 position = {0, 0});
// A centred text element that the pointer passes through, coloured for what it is drawn on.
platform::ui::Text* Label(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                          int32_t fontSize, const std::string& text = "", kit::Tone tone = kit::Tone::Panel);
// An opaque rectangle in a tone's background; its clicks land on it.
platform::ui::Image* Panel(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                           kit::Tone tone = kit::Tone::Panel);
// A rectangle of one of the kit's colours (a bar's track or fill, a badge).
platform::ui::Image* Panel(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                           platform::Color color);
// A rectangle that shows a picture in its own colours (an icon, a thumbnail).
platform::ui::Image* Picture(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position);
// A button of the kit with its words; the object is named `name`, its words "Label".
platform::ui::Button* TextButton(const char* name, platform::Entity* parent, glm::vec2 size,
                                 glm::vec2 position, int32_t fontSize, const std::string& text);

}  // namespace tessel::section
