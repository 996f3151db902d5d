/*
 * Leaves the turning to CameraController and looks its instance up again whenever the weak handle
 * is empty, be it at the start or after the controller has gone.
 */
#include "home/widgets/TesselLookAtCamera.h"

#include "app/rig/CameraController.h"

namespace tessel {

void TesselLookAtCamera::Start() {
    m_Camera = platform::Ref<CameraController>(CameraController::Instance());
}

void TesselLookAtCamera::Update() {
    if (!m_Camera) {
        m_Camera = platform::Ref<CameraController>(CameraController::Instance());
    }
    if (m_Camera) {
        CameraController::TurnObjectToFaceCamera(entity(), true);
    }
}

}  // namespace tessel
