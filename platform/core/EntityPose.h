#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

class Entity;

// Where an entity stands in the world, to the last bit as its LocalToWorldMatrix, Rotation and
// Position give it. Of walks up to the root; Under takes the parent's pose instead, so that a walk
// down a tree places each entity at the cost of one step instead of one walk to the root.
struct EntityPose {
    glm::mat4 localToWorld{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position{0.0f};

    static EntityPose Of(const Entity& entity);
    static EntityPose Under(const Entity& entity, const EntityPose& parent);
};

}  // namespace platform
