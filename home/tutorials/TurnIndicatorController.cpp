/*
 * Each frame moves its entity to the rig's x and z at the main camera's height, then turns it
 * about the vertical axis towards the object last given to SetupTurnIndicator; without such an
 * object it keeps its rotation.
 */
#include "home/tutorials/TurnIndicatorController.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "app/rig/CameraController.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"

namespace tessel {

void TurnIndicatorController::Awake() {
    m_CameraController = platform::Ref<CameraController>(CameraController::Instance());
}

void TurnIndicatorController::SetupTurnIndicator(platform::Entity* objectOfInterest) {
    _ObjectOfInterest = platform::Ref<platform::Entity>(objectOfInterest);
}

void TurnIndicatorController::Update() {
    if (!m_CameraController) {
        return;
    }
    glm::vec3 rig = m_CameraController->entity()->Position();
    platform::Camera* camera = platform::Camera::Main();
    // Without a main camera the arrow keeps its own height.
    float height = camera ? camera->entity()->Position().y : entity()->Position().y;
    entity()->SetPosition({rig.x, height, rig.z});
    if (!_ObjectOfInterest) {
        return;
    }
    glm::vec3 toward = _ObjectOfInterest->Position() - rig;
    // An object straight above or below the rig gives no direction, so the last rotation stays.
    if (toward.x == 0.0f && toward.z == 0.0f) {
        return;
    }
    // Yaw only: forward (+z) turned about +y towards the object.
    entity()->SetRotation(glm::angleAxis(std::atan2(toward.x, toward.z), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace tessel
