#include "home/scenery/BillboardObject.h"

#include "platform/core/Entity.h"
#include "platform/render/Camera.h"

namespace tessel {

void BillboardObject::LookAtPlayer() {
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) {
        return;
    }
    const glm::vec3 eye = camera->entity()->Position();
    if (!isParent) {
        Face(*entity(), eye);
        return;
    }
    for (platform::Entity* child : entity()->Children()) {
        Face(*child, eye);
    }
}

void BillboardObject::Face(platform::Entity& object, const glm::vec3& camera) const {
    object.LookAt(camera);
    object.SetEulerAngles({0.0f, object.EulerAngles().y + rotationOffset, 0.0f});
}

}  // namespace tessel
