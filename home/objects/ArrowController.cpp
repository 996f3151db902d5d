/*
 * Places a bobbing arrow above an object of interest, turns it to the camera each frame, and
 * passes the same object on to the turn indicator.
 */
#include "home/objects/ArrowController.h"

#include "app/rig/CameraController.h"
#include "home/tutorials/TurnIndicatorController.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void ArrowController::Awake() {
    gInstance = platform::Ref<ArrowController>(this);
    _CameraController = platform::Ref<CameraController>(CameraController::Instance());
    ShowTurnIndicator(nullptr);
}

void ArrowController::SetupArrow(platform::Entity* objectOfInterest) {
    // Ended first on either path, so that an earlier bob can't pull the arrow back to the height
    // of the previous object.
    m_Bob.Kill();
    platform::Entity* arrow = m_Arrow.Get();
    if (!objectOfInterest) {
        if (arrow) {
            arrow->SetActive(false);
        }
        ShowTurnIndicator(nullptr);
        return;
    }
    if (arrow) {
        arrow->SetActive(true);
        // For an object at height 1 the arrow starts at 1.5 and bobs up to 1.75. The position is
        // read once, so the arrow doesn't follow an object that moves later.
        glm::vec3 above = objectOfInterest->Position() + glm::vec3(0.0f, kHeightAboveObject, 0.0f);
        arrow->SetPosition(above);
        m_Bob = platform::Tweens::MoveY(arrow, above.y + kBobHeight, kBobSeconds)
                    .SetEase(platform::Ease::InOutQuad)
                    .SetLoops(-1, platform::LoopType::Yoyo);
    }
    ShowTurnIndicator(objectOfInterest);
}

void ArrowController::ShowTurnIndicator(platform::Entity* objectOfInterest) {
    TurnIndicatorController* indicator = m_TurnIndicator.Get();
    if (!indicator) {
        return;
    }
    // The indicator is switched on before it is set up, and without an object it is only switched
    // off.
    indicator->entity()->SetActive(objectOfInterest != nullptr);
    if (objectOfInterest) {
        indicator->SetupTurnIndicator(objectOfInterest);
    }
}

void ArrowController::Update() {
    if (platform::Entity* arrow = m_Arrow.Get(); arrow && arrow->ActiveInHierarchy()) {
        CameraController::TurnObjectToFaceCamera(arrow, true);
    }
}

}  // namespace tessel
