#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "app/ui/Builder.h"

namespace platform {
class Entity;
namespace ui {
class RectTransform;
}
}  // namespace platform

namespace tessel::scenes {

// The phone's screen in a scene: a canvas held in front of the eye that covers the whole view, a
// thousand units high, and the kit that builds on it.
struct PhoneScreen {
    platform::Entity* canvas;
    kit::Builder kit;
};
// Needs the scene's camera rig.
PhoneScreen BuildPhoneScreen(const std::string& name);

// Pins an element to a point of its parent (0..1 on each axis) at `position` from it.
platform::ui::RectTransform* PinTo(platform::Entity* element, glm::vec2 anchor, glm::vec2 position);
// An element that covers its parent.
platform::Entity* CoveringElement(const kit::Builder& kit, const std::string& name, platform::Entity* parent);

}  // namespace tessel::scenes
