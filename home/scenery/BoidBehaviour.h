#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Collider;
class Entity;
}  // namespace platform

namespace tessel {

class BoidController;

// One member of a flock. Each frame it finds its neighbours, turns towards the heading they suggest
// and moves along its own.
class BoidBehaviour : public platform::Behaviour {
public:
    platform::Ref<BoidController> controller;
    float animationSpeedVariation = 0.2f;
    float noiseOffset = 0.0f;
    // Noise in [0, 1] at (time, offset); the plane's gradient noise unless a test gives another.
    std::function<float(float, float)> m_Noise;

    // The push away from a neighbour: stronger the nearer it is, nothing at the neighbourhood's edge
    // or beyond, and nothing from a neighbour at the very same point.
    glm::vec3 GetSeparationVector(const platform::Entity& target) const;
    // This frame's speed for a noise value.
    float SpeedFor(float noise) const;

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec3 WantedDirection();

    std::vector<platform::Collider*> m_Neighbours;
    bool m_LoggedNoNeighbours = false;
};

}  // namespace tessel
