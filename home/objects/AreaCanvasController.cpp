/*
 * Keeps a label bobbing with an endless tween and turns it towards the camera after each frame's
 * updates, putting it back at its remembered place when disabled.
 */
#include "home/objects/AreaCanvasController.h"

#include <glm/glm.hpp>

#include "app/rig/CameraController.h"
#include "platform/core/Entity.h"
#include "platform/math/Rotation.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void AreaCanvasController::Start() {
    _camera = platform::Ref<platform::Entity>(CameraController::MainCameraObj());
    // Read before the bobbing starts, because the tween changes the local height.
    _position = entity()->LocalPosition();
    StartBobbing();
}

void AreaCanvasController::OnEnable() {
    // The first enable comes before Start, which starts the bobbing once the position is known.
    if (HasStarted()) {
        StartBobbing();
    }
}

void AreaCanvasController::StartBobbing() {
    m_Bob.Kill();
    m_Bob = platform::Tweens::LocalMoveY(entity(), kBobHeight, kBobSeconds)
                .SetLoops(-1, platform::LoopType::Yoyo);
}

void AreaCanvasController::LateUpdate() {
    platform::Entity* camera = _camera.Get();
    if (!camera) {
        return;
    }
    glm::vec3 towardsCamera = camera->Position() - entity()->Position();
    towardsCamera.y = 0.0f;
    // With the camera straight above or below, no horizontal direction is left to look along, so
    // the label keeps its rotation.
    if (glm::length(towardsCamera) > 1e-5f) {
        entity()->SetRotation(platform::math::LookRotation(towardsCamera));
    }
}

void AreaCanvasController::OnDisable() {
    m_Bob.Kill();
    // Before Start the remembered position is still zero, and restoring it would move the label to
    // its parent's origin.
    if (HasStarted()) {
        entity()->SetLocalPosition(_position);
    }
}

}  // namespace tessel
