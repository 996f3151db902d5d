#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "app/ui/Style.h"

namespace platform {
class Entity;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {
class UIManager;
namespace kit {
class Builder;
}
}  // namespace tessel

namespace tessel::scenes {

// The interface kit of the brain games, sized for where their panels are read.
const kit::Builder& BrainGameKit();

// A tick or a cross: words on a panel of their tone, hidden until the game shows them.
platform::Entity* FeedbackPanel(platform::Entity* board, const char* name, const char* words, kit::Tone tone,
                                glm::vec2 size, glm::vec2 position);
// The score at the top left of a board under its caption; returns the figure.
platform::ui::Text* ScoreFigure(platform::Entity* board, const std::string& shown);

}  // namespace tessel::scenes
