#pragma once

#include <glm/glm.hpp>

namespace platform {

class Collider;
class Entity;
class Rigidbody;

// One hit of a physics query. The collider stays valid for the frame of the query.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    // Texture coordinate at the hit point on mesh colliders (quads included); (0, 0) elsewhere.
    glm::vec2 textureCoord{0.0f};
    // The hit triangle of a mesh collider, or -1.
    int32_t triangleIndex = -1;

    Entity* entity() const;
    Rigidbody* rigidbody() const;
};

}  // namespace platform
