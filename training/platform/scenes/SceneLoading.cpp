/*
 * Shows or hides the panel's own entity and changes its height by rewriting only the y of its
 * position.
 */
#include "training/platform/scenes/SceneLoading.h"

#include "platform/core/Entity.h"

namespace tessel {

void SceneLoading::Enable(bool enable) {
    entity()->SetActive(enable);
}

void SceneLoading::MoveToHeight(float height) {
    glm::vec3 position = entity()->Position();
    position.y = height;
    entity()->SetPosition(position);
}

}  // namespace tessel
