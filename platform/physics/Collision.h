#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace platform {

class Collider;
class Entity;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.0f};
    // Points from the other collider towards this one.
    glm::vec3 normal{0.0f};
    float separation = 0.0f;  // negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a behaviour hears about one touching pair of colliders, seen from its own side.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;

    Entity* entity() const;
};

}  // namespace platform
