#include "home/scenery/BoidBehaviour.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "home/scenery/BoidController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/math/Perlin.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace tessel {
namespace {

glm::vec3 UnitOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

}  // namespace

void BoidBehaviour::Start() {
    noiseOffset = platform::Random::Value() * 10.0f;
    if (auto* animator = entity()->GetComponent<platform::Animator>()) {
        animator->speed = 1.0f + platform::Random::Range(-1.0f, 1.0f) * animationSpeedVariation;
    }
    if (!m_Noise) {
        m_Noise = [](float x, float y) { return platform::Perlin::Noise01(x, y); };
    }
    // Room for the whole flock, so that a flock drawing together never grows the list mid-flight.
    if (const BoidController* k = controller.Get()) {
        m_Neighbours.reserve(static_cast<size_t>(std::max(k->spawnCount, 0)) + 1);
    }
}

float BoidBehaviour::SpeedFor(float noise) const {
    const BoidController* k = controller.Get();
    return k ? k->velocity * (1.0f + (2.0f * noise - 1.0f) * k->velocityVariation) : 0.0f;
}

glm::vec3 BoidBehaviour::GetSeparationVector(const platform::Entity& target) const {
    const BoidController* k = controller.Get();
    const glm::vec3 difference = entity()->Position() - target.Position();
    const float length = glm::length(difference);
    if (!k || length == 0.0f || k->neighborDist <= 0.0f) {
        return glm::vec3(0.0f);
    }
    const float scale = std::clamp(1.0f - length / k->neighborDist, 0.0f, 1.0f);
    return difference * (scale / length);
}

glm::vec3 BoidBehaviour::WantedDirection() {
    const BoidController* k = controller.Get();
    const glm::vec3 position = entity()->Position();
    glm::vec3 separation(0.0f);
    glm::vec3 alignment = k->entity()->Forward();
    glm::vec3 cohesion = k->entity()->Position();
    platform::Physics::OverlapSphereNonAlloc(position, k->neighborDist, m_Neighbours, k->searchLayer);
    for (platform::Collider* neighbour : m_Neighbours) {
        platform::Entity* other = neighbour->entity();
        if (other == entity()) {
            continue;
        }
        separation += GetSeparationVector(*other);
        alignment += other->Forward();
        cohesion += other->Position();
    }
    size_t count = m_Neighbours.size();
    if (count == 0) {
        // A member without a collider on the searched layers still flies, as if alone.
        if (!m_LoggedNoNeighbours) {
            platform::Log::Warning("Flock member " + entity()->Name() +
                                   " finds not even itself on its layers");
            m_LoggedNoNeighbours = true;
        }
        count = 1;
    }
    const float share = 1.0f / static_cast<float>(count);
    alignment *= share;
    cohesion = UnitOrZero(cohesion * share - position);
    return separation + alignment + cohesion;
}

void BoidBehaviour::Update() {
    if (!controller) {
        return;
    }
    const auto dt = static_cast<float>(platform::Time::DeltaTime());
    const auto now = static_cast<float>(platform::Time::Now());
    const float speed = SpeedFor(m_Noise ? m_Noise(now, noiseOffset) : 0.5f);
    const glm::vec3 direction = UnitOrZero(WantedDirection());
    // No wish to turn keeps the heading.
    if (direction != glm::vec3(0.0f)) {
        const glm::quat wanted = platform::math::LookRotation(direction);
        const glm::quat current = entity()->Rotation();
        if (wanted != current) {
            entity()->SetRotation(
                platform::math::Slerp(wanted, current, std::exp(-controller->rotationCoeff * dt)));
        }
    }
    entity()->SetPosition(entity()->Position() + entity()->Forward() * speed * dt);
}

}  // namespace tessel
