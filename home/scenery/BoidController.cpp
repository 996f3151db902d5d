#include "home/scenery/BoidController.h"

#include "home/scenery/BoidBehaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/math/Rotation.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

void BoidController::Start() {
    for (int32_t i = 0; i < spawnCount; ++i) {
        Spawn();
    }
}

platform::Entity* BoidController::Spawn() {
    return Spawn(entity()->Position() + platform::Random::InsideUnitSphere() * spawnRadius);
}

platform::Entity* BoidController::Spawn(const glm::vec3& position) {
    const glm::quat rotation =
        platform::math::Slerp(entity()->Rotation(), platform::Random::RotationUniform(), 0.3f);
    platform::Entity* member = platform::Instantiate(boidPrefab, position, rotation);
    if (!member) {
        return nullptr;
    }
    if (auto* boid = member->GetComponent<BoidBehaviour>()) {
        boid->controller = platform::Ref<BoidController>(this);
    }
    return member;
}

}  // namespace tessel
