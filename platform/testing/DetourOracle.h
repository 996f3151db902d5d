#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/navigation/NavMeshContent.h"
#include "platform/navigation/NavigationTypes.h"

namespace platform::testing {

// Detour's own answer for one piece of data: the nearest polygons of both ends within the agent's
// box, findPath over the polygons, then findStraightPath.
struct DetourAnswer {
    bool mapped = false;
    NavPathStatus status = NavPathStatus::PathInvalid;
    std::vector<glm::vec3> corners;

    float Length() const;
};

DetourAnswer AskDetour(const NavMeshContent& content, const glm::vec3& from, const glm::vec3& to);

// The length of a path through `corners`.
float PathLength(const std::vector<glm::vec3>& corners);

}  // namespace platform::testing
