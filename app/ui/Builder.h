#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/ui/Style.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Entity;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace ui
}  // namespace platform

namespace tessel::kit {

// Builds the shapes every panel repeats, in the kit's palette and type scale, for canvases read in
// one way (their unit and reading distance). Positions and sizes are in canvas units; every element
// is centred on its position. Texts never take the pointer; buttons take it on their background.
class Builder {
public:
    explicit Builder(Reading reading) : m_Reading(reading) {}

    const Reading& GetReading() const { return m_Reading; }
    // A role's font size on these canvases.
    int32_t Size(TextRole role) const { return FontSize(role, m_Reading); }

    // A world-space canvas of `size` units at `position` (in the parent's space), one unit
    // `unitMetres` large, marked with its reading distance. With `pointable`, the laser can press
    // its buttons.
    platform::Entity* WorldCanvas(const std::string& name, platform::Entity* parent, glm::vec2 size,
                                  glm::vec3 position, bool pointable = true) const;
    // An interface element: a rect transform of `size` at `position` under `parent`.
    platform::Entity* Element(const std::string& name, platform::Entity* parent, glm::vec2 size,
                              glm::vec2 position = {0, 0}) const;
    // An element that lays its children side by side, centred, `spacing` apart, each keeping its
    // own size.
    platform::Entity* Row(const std::string& name, platform::Entity* parent, glm::vec2 size,
                          glm::vec2 position, float spacing) const;
    // A plain opaque rectangle in a tone's background, which the pointer passes through.
    platform::ui::Image* Panel(const std::string& name, platform::Entity* parent, glm::vec2 size,
                               glm::vec2 position = {0, 0}, Tone tone = Tone::Panel) const;
    // A panel with its title along the top edge.
    platform::ui::Image* TitledPanel(const std::string& name, platform::Entity* parent, glm::vec2 size,
                                     glm::vec2 position, const std::string& title) const;
    // Words centred in their box, coloured for what they are drawn on.
    platform::ui::Text* Label(const std::string& name, platform::Entity* parent, const std::string& text,
                              glm::vec2 size, glm::vec2 position = {0, 0}, TextRole role = TextRole::Body,
                              Tone tone = Tone::Panel) const;
    // A button with its words; the object is named `name`, its words "Label".
    platform::ui::Button* TextButton(const std::string& name, platform::Entity* parent,
                                     const std::string& text, glm::vec2 size, glm::vec2 position,
                                     TextRole role = TextRole::Label) const;
    // The words of a button the kit built, found also while the button is inactive.
    static platform::ui::Text* LabelOf(const platform::ui::Button& button);
    // A button that shows a picture (drawn in the button's words colour) in place of words.
    platform::ui::Button* IconButton(const std::string& name, platform::Entity* parent,
                                     platform::ui::SpritePtr icon, glm::vec2 size, glm::vec2 position) const;
    // A bar that shows a value only: a track and a fill that the slider stretches over its share.
    platform::ui::Slider* ValueBar(const std::string& name, platform::Entity* parent, glm::vec2 size,
                                   glm::vec2 position, platform::Color fill = Style::Fill) const;
    // A slider the laser drags: a track, its fill and a handle at the value.
    platform::ui::Slider* Slider(const std::string& name, platform::Entity* parent, glm::vec2 size,
                                 glm::vec2 position) const;
    // An on/off switch with a box at its right end that shows a check mark while it is on.
    platform::ui::Toggle* Switch(const std::string& name, platform::Entity* parent, glm::vec2 size,
                                 glm::vec2 position) const;

private:
    Reading m_Reading;
};

}  // namespace tessel::kit
