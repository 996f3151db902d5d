/*
 * On enable, places the object m_Distance in front of the camera, then lowers it by 0.15 and sets
 * its scale.
 */
#include "app/rig/PositionInFrontOfCameraOnEnable.h"

#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "platform/core/Entity.h"

namespace tessel {

void PositionInFrontOfCameraOnEnable::OnEnable() {
    if (!m_IgnoreNextEnable && (!m_QuestOnly || PlatformController::HeadsetType() == 8)) {
        CameraController::PositionObjectInFrontOfCamera(entity(), m_Distance);
        entity()->SetPosition(entity()->Position() - glm::vec3(0, 0.15f, 0));
        entity()->SetLocalScale(glm::vec3(m_QuestScale));
    }
    // Cleared on every enable, even one the headset check would have skipped anyway.
    m_IgnoreNextEnable = false;
}

}  // namespace tessel
