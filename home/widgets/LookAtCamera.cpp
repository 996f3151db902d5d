/*
 * Awake looks the main camera up once, and Update builds the angles from the direction to it. If
 * Awake finds no camera, the object is never turned.
 */
#include "home/widgets/LookAtCamera.h"

#include "platform/core/Entity.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"

namespace tessel {

void LookAtCamera::Awake() {
    if (platform::Camera* camera = platform::Camera::Main()) {
        m_Camera = platform::Ref<platform::Entity>(camera->entity());
    }
}

void LookAtCamera::Update() {
    const platform::Entity* camera = m_Camera.Get();
    if (!camera) {
        return;
    }
    platform::Entity* object = entity();
    const glm::vec3 towards = camera->Position() - object->Position();
    // A zero vector gives no direction to look along, so the last rotation stays.
    if (towards == glm::vec3(0.0f)) {
        return;
    }
    const glm::vec3 euler = platform::math::QuaternionToEuler(platform::math::LookRotation(towards));
    object->SetEulerAngles(glm::vec3(justY ? 0.0f : euler.x, euler.y, 0.0f) + Offset);
}

}  // namespace tessel
