#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace platform {
class Entity;
}

namespace tessel {

// Spawns and governs a flock: members steer apart from close neighbours, along the flock's heading
// and towards its middle, at a speed that wanders over time.
class BoidController : public platform::Behaviour {
public:
    // The template of one member, which carries a BoidBehaviour.
    std::string boidPrefab;
    int32_t spawnCount = 10;
    float spawnRadius = 4.0f;
    float velocity = 6.0f;
    float velocityVariation = 0.5f;
    float rotationCoeff = 4.0f;
    float neighborDist = 2.0f;
    // The layers searched for neighbours.
    int32_t searchLayer = ~0;

    // A member at a random point within spawnRadius, or at `position`; null without a template.
    platform::Entity* Spawn();
    platform::Entity* Spawn(const glm::vec3& position);

protected:
    void Start() override;
};

}  // namespace tessel
