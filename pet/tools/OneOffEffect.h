#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace platform {
class Entity;
}

namespace tessel {

// A local effect that plays once where something appears or changes and then removes itself.
struct OneOffEffect {
    // A copy of the template at the position with no rotation and the given scale, removed once it
    // has played; null when the template is empty or unknown.
    static platform::Entity* Spawn(const std::string& templateName, const glm::vec3& position,
                                   const glm::vec3& scale);
    // How long an effect shows: until its last particle system has played, or a while when none of
    // them ends by itself.
    static double Lifetime(platform::Entity& effect);
};

}  // namespace tessel
