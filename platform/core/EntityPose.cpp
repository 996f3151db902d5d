/*
 * Builds an entity's world pose, either from its own world getters or from its local transform and
 * a parent pose already worked out.
 */
#include "platform/core/EntityPose.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Entity.h"

namespace platform {

EntityPose EntityPose::Of(const Entity& entity) {
    return {entity.LocalToWorldMatrix(), entity.Rotation(), entity.Position()};
}

// The same sums, in the same order, as Entity::LocalToWorldMatrix, Rotation and Position.
EntityPose EntityPose::Under(const Entity& entity, const EntityPose& parent) {
    // The rightmost factor acts first: scale, then rotation, then translation.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), entity.LocalPosition()) *
                            glm::mat4_cast(entity.LocalRotation()) *
                            glm::scale(glm::mat4(1.0f), entity.LocalScale());
    // Rotation travels as its own quaternion because the matrix also carries scale. With w = 1 the
    // parent's translation reaches the position.
    return {parent.localToWorld * local, glm::normalize(parent.rotation * entity.LocalRotation()),
            glm::vec3(parent.localToWorld * glm::vec4(entity.LocalPosition(), 1.0f))};
}

}  // namespace platform
