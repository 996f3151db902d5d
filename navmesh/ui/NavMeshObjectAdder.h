#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace Brightwarp::Navigation {

// A debug control that drops random objects into the scene near itself to disturb the navigation
// mesh, and takes them all away again.
class NavMeshObjectAdder : public platform::Behaviour {
public:
    // One of Prefabs (a random pick), within ±RandomAddRange of the adder, turned 0 to 119 whole
    // degrees about the vertical axis, with no parent. Nothing, with an error, when Prefabs is empty.
    void AddRandomPrefab();
    void Reset();

    glm::vec3 RandomAddRange{1.0f};
    std::vector<std::string> Prefabs;
    std::vector<platform::Ref<platform::Entity>> addedObjects;
};

}  // namespace Brightwarp::Navigation
