#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// A developers' tool: scatters copies of object templates in a circle around itself, each turned a
// little at random, and can take them away again one by one.
class RandomObjectSpawner : public platform::Behaviour {
public:
    std::vector<std::string> ObjectPrefabs;
    platform::Ref<platform::Entity> SpawnParent;
    int NumberToSpawn = 0;
    float SpawnRadius = 1.0f;
    float MaxAngle = 0.0f;
    glm::vec3 ObjectScale{1.0f};
    bool isDestroying = false;

    // Removes the copies evenly over `time` seconds, then the spawner itself; once.
    void DestroyOverTime(float time);

protected:
    void Start() override;

private:
    void SpawnOne();
    platform::Routine DestroyChildren(float time);
};

}  // namespace tessel
