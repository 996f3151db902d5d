#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/math/Color.h"

namespace platform {
class Entity;
}

namespace tessel::scenes {

// A coloured box of `size` at `centre` that rays and bodies meet.
platform::Entity* SolidBlock(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                             const platform::Color& color);

}  // namespace tessel::scenes
