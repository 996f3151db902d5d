/*
 * Scatters randomly chosen, randomly turned templates over a flat disc at start, and later removes
 * them one at a time in a coroutine. The two halves share SpawnParent: spawning puts copies under
 * it, and removal works through whatever children it has before destroying the spawner's own
 * object.
 */
#include "pet/tools/RandomObjectSpawner.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

void RandomObjectSpawner::Start() {
    if (ObjectPrefabs.empty()) {
        return;
    }
    for (int i = 0; i < NumberToSpawn; ++i) {
        SpawnOne();
    }
}

void RandomObjectSpawner::SpawnOne() {
    const std::string& prefab = ObjectPrefabs[static_cast<size_t>(
        platform::Random::Range(0, static_cast<int32_t>(ObjectPrefabs.size())))];
    platform::Entity* copy = platform::Instantiate(prefab);
    if (!copy) {
        return;
    }
    const glm::vec2 spot = platform::Random::InsideUnitCircle();
    // The circle's y becomes world z, so copies keep the spawner's height: with radius 2, (0.5,
    // -0.5) gives an offset of (1, 0, -1).
    copy->SetPosition(entity()->Position() + glm::vec3(spot.x * SpawnRadius, 0.0f, spot.y * SpawnRadius));
    const float x = platform::Random::Range(-MaxAngle, MaxAngle);
    const float y = platform::Random::Range(-MaxAngle, MaxAngle);
    const float z = platform::Random::Range(-MaxAngle, MaxAngle);
    copy->SetEulerAngles({x, y, z});
    copy->SetParent(SpawnParent.Get(), true);
    // Set after parenting, because keeping the world pose there rewrites the local scale.
    copy->SetLocalScale(ObjectScale);
}

void RandomObjectSpawner::DestroyOverTime(float time) {
    if (isDestroying) {
        return;
    }
    isDestroying = true;
    StartRoutine(DestroyChildren(time));
}

platform::Routine RandomObjectSpawner::DestroyChildren(float time) {
    platform::Entity* parent = SpawnParent.Get();
    // Taken once so that the waits stay equal: 10 s over 5 children is 2 s each.
    const int count = parent ? parent->ChildCount() : 0;
    while (SpawnParent && SpawnParent->ChildCount() > 0) {
        platform::Ref<platform::Entity> next(SpawnParent->GetChild(0));
        co_await platform::WaitForSeconds(time / static_cast<float>(count));
        if (platform::Entity* child = next.Get()) {
            // Detaching lowers ChildCount, so the loop moves on to another child even if the
            // destroyed one lingers until the frame ends.
            child->SetParent(nullptr, true);
            platform::Destroy(child);
        }
    }
    platform::Destroy(entity());
}

}  // namespace tessel
