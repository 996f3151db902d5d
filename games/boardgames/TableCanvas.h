#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace platform {
class Entity;
class Object;
namespace ui {
class Button;
class Canvas;
class Graphic;
class Text;
}  // namespace ui
}  // namespace platform

// The pieces the board games' table panels are built from, and the small steps their controllers
// take on scene references that a scene may leave unset.
namespace tessel::boardgames {

// Canvas units are millimetres on the table.
inline constexpr float kCanvasScale = 0.001f;

platform::Entity* UiObject(const std::string& name, platform::Entity* parent, glm::vec2 size,
                           glm::vec3 position = glm::vec3(0));
platform::ui::Text* Label(const std::string& name, platform::Entity* parent, const std::string& text,
                          glm::vec2 size, glm::vec3 position = glm::vec3(0));
// A 180 x 50 button with its label; `onClick` is removed with `owner`.
platform::ui::Button* PanelButton(const std::string& name, platform::Entity* parent, const std::string& text,
                                  glm::vec3 position, std::function<void()> onClick,
                                  const platform::Object* owner);
// A 400 x 300 panel with a background, hidden until shown.
platform::Entity* HiddenPanel(const std::string& name, platform::Entity* canvas);
// A world-space canvas of `size` millimetres.
platform::Entity* WorldCanvas(const std::string& name, platform::Entity* parent, glm::vec2 size,
                              glm::vec3 position);

// Every graphic under a canvas, inactive ones included; none without a canvas.
std::vector<platform::ui::Graphic*> GraphicsUnder(platform::ui::Canvas* canvas);
void SetActiveIfSet(const platform::Ref<platform::Entity>& object, bool active);
void SetTextIfSet(const platform::Ref<platform::ui::Text>& label, const std::string& text);

}  // namespace tessel::boardgames
