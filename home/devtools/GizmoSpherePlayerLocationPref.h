#pragma once

#include <glm/vec3.hpp>

namespace tessel {

// Where the editor draws the four players' places, and how large; nothing reads it at run time.
struct GizmoSpherePlayerLocationPref {
    glm::vec3 m_PlayerOne{0.0f};
    glm::vec3 m_PlayerTwo{0.0f};
    glm::vec3 m_PlayerThree{0.0f};
    glm::vec3 m_PlayerFour{0.0f};
    float m_GizmoSize = 0.25f;
};

}  // namespace tessel
