/*
 * Places a pointer's mark at its hit point, sized and turned for the viewing camera; without a
 * camera only the position changes.
 */
#include "training/platform/rig/PointerCrosshair.h"

namespace tessel {

void PointerCrosshair::Start() {
    // Read once, so later changes to _scaleFactor have no effect.
    _scaleVector = glm::vec3(_scaleFactor);
}

void PointerCrosshair::MoveToTarget(const glm::vec3& hitPoint, platform::Camera* camera) {
    platform::MeshRenderer* mesh = _meshRenderer.Get();
    if (hitPoint == glm::vec3(0.0f) || !mesh) {
        return;
    }
    const glm::vec3 target(hitPoint.x, hitPoint.y, hitPoint.z + _hitPointOffsetZ);
    platform::Entity* mark = mesh->entity();
    mark->SetPosition(target);
    if (camera) {
        const glm::vec3 eye = camera->entity()->Position();
        // With a factor of 0.02 the scale is 0.06 at 3 m and 0.12 at 6 m, which looks equally
        // large.
        mark->SetLocalScale(_scaleVector * glm::distance(eye, target));
        mark->LookAt(eye);
    }
}

void PointerCrosshair::Reset() {
    entity()->SetLocalPosition(glm::vec3(0.0f));
}

void PointerCrosshair::Enable(bool enable) {
    SetEnabled(enable);
    if (platform::MeshRenderer* mesh = _meshRenderer.Get()) {
        mesh->SetEnabled(enable);
    }
}

}  // namespace tessel
