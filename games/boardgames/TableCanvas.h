#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/ui/Style.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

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
// The panels over the far side of a table are read from a seat nearly a metre away: their canvas
// draws each unit half as large again.
inline constexpr float kPanelCanvasScale = 1.5f * kCanvasScale;

// How words on the table's canvases look: their size in millimetres and their colour.
struct TextStyle {
    int32_t fontSize;
    platform::Color color;
};

// The table's colours and sizes, from the interface kit: panels are deep blue with white words;
// buttons and move prompts are warm yellow with near-black words, so they stand out on the panel and
// over the board. (Interface graphics start white, so anything left uncoloured would be white on white.)
// The table's canvases are read from a seat, at most this far from the panels over the far side.
inline constexpr float kReadingDistance = 0.9f;
// A seat's own buttons are within reach of the hand, about half a metre from the eyes.
inline constexpr float kSeatButtonDistance = 0.55f;
inline constexpr platform::Color kPanelColor = kit::Style::PanelBackground;
inline constexpr platform::Color kButtonColor = kit::Style::Button;
inline constexpr platform::Color kPromptColor = kit::Style::Button;
inline constexpr platform::Color kDarkWords = kit::Style::ButtonText;
// The kit's title and body sizes on the panels' canvases (kPanelCanvasScale at kReadingDistance);
// buttons and prompts, on canvases of kCanvasScale a seat's reach away, read larger still.
inline constexpr TextStyle kTitleText{32, kit::Style::PanelText};
inline constexpr TextStyle kBodyText{22, kit::Style::PanelText};
inline constexpr TextStyle kButtonText{20, kit::Style::ButtonText};
inline constexpr TextStyle kPromptText{22, kit::Style::ButtonText};

platform::Entity* UiObject(const std::string& name, platform::Entity* parent, glm::vec2 size,
                           glm::vec3 position = glm::vec3(0));
// Words centred in their box, in a style (white body text unless told); the pointer passes through.
platform::ui::Text* Label(const std::string& name, platform::Entity* parent, const std::string& text,
                          glm::vec2 size, glm::vec3 position = glm::vec3(0),
                          const TextStyle& style = kBodyText);
// A 180 x 50 button with its label; `onClick` is removed with `owner`.
platform::ui::Button* PanelButton(const std::string& name, platform::Entity* parent, const std::string& text,
                                  glm::vec3 position, std::function<void()> onClick,
                                  const platform::Object* owner);
// A 400 x 300 panel with a background, hidden until shown.
platform::Entity* HiddenPanel(const std::string& name, platform::Entity* canvas);
// A world-space canvas of `size` millimetres whose buttons the laser can press.
platform::Entity* WorldCanvas(const std::string& name, platform::Entity* parent, glm::vec2 size,
                              glm::vec3 position);
// A button on a canvas of its own beside one seat of a table (the White seat looks along +z across
// the table, the Black seat the other way), tilted back towards that seat's eyes so that the seated
// user reads it and the laser from their hand meets its face.
platform::ui::Button* SeatButton(const std::string& canvasName, const std::string& name,
                                 platform::Entity* table, glm::vec3 position, bool blackSeat,
                                 const std::string& text, std::function<void()> onClick,
                                 const platform::Object* owner);
// A 400 x 60 world-space canvas with the move prompts' background, for a prompt's words, facing one
// seat as a seat button does.
platform::Entity* PromptCanvas(const std::string& name, platform::Entity* parent, glm::vec3 position,
                               bool blackSeat);

// Every graphic under a canvas, inactive ones included; none without a canvas.
std::vector<platform::ui::Graphic*> GraphicsUnder(platform::ui::Canvas* canvas);
void SetActiveIfSet(const platform::Ref<platform::Entity>& object, bool active);
void SetTextIfSet(const platform::Ref<platform::ui::Text>& label, const std::string& text);

}  // namespace tessel::boardgames
