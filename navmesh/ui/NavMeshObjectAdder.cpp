/*
 * Spawns randomly chosen templates around the entity and remembers each one in a list, so that a
 * reset can destroy them together.
 */
#include "navmesh/ui/NavMeshObjectAdder.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"

namespace Brightwarp::Navigation {

void NavMeshObjectAdder::AddRandomPrefab() {
    if (Prefabs.empty()) {
        platform::Log::Error("NavMeshObjectAdder: there are no templates to add");
        return;
    }
    const glm::vec3 offset{platform::Random::Range(-RandomAddRange.x, RandomAddRange.x),
                           platform::Random::Range(-RandomAddRange.y, RandomAddRange.y),
                           platform::Random::Range(-RandomAddRange.z, RandomAddRange.z)};
    const float yawDegrees = static_cast<float>(platform::Random::Range(0, 120));
    const glm::quat rotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    // The remainder brings the draw into the list's range: with 3 templates a draw of 100 gives
    // index 1.
    const size_t pick = static_cast<size_t>(platform::Random::Range(0, 1024)) % Prefabs.size();
    if (platform::Entity* added =
            platform::Instantiate(Prefabs[pick], entity()->Position() + offset, rotation)) {
        addedObjects.emplace_back(added);
    }
}

void NavMeshObjectAdder::Reset() {
    for (const auto& added : addedObjects) {
        // An object may have been destroyed elsewhere since it was added; its reference then tests
        // false and is skipped.
        if (added) {
            platform::Destroy(added.Get());
        }
    }
    addedObjects.clear();
}

}  // namespace Brightwarp::Navigation
