/*
 * At wake, moves two lists of panels once, on headset type 8 or a type whose name contains "Rift";
 * on other types the scene's layout stays as it was.
 */
#include "app/rig/PlatformUiController.h"

#include "app/rig/PlatformController.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"

namespace tessel {

void PlatformUiController::Awake() {
    int32_t type = PlatformController::HeadsetType();
    if (type != 8 && platform::HeadsetRuntime::HeadsetTypeName(type).find("Rift") == std::string::npos) {
        return;
    }
    // A missing target skips only this list: the container's panels below are still moved.
    if (platform::Entity* target = m_ControllerPanelTarget.Get()) {
        for (const auto& panel : m_ControllerAttachedPanels) {
            if (platform::Entity* p = panel.Get()) {
                p->SetParent(target, false);
                p->SetLocalPosition(glm::vec3(0));
                p->SetLocalScale(glm::vec3(1));
                p->SetLocalRotation(glm::quat(1, 0, 0, 0));
            }
        }
    }
    if (platform::Entity* container = m_PanelsContainer.Get()) {
        for (const auto& panel : m_PanelsToRemoveFromRig) {
            if (platform::Entity* p = panel.Get()) {
                p->SetParent(container, true);
                // Scale is left out here, while the controller panels above are set to 1.
                p->SetLocalPosition(glm::vec3(0));
                p->SetLocalRotation(glm::quat(1, 0, 0, 0));
            }
        }
    }
}

}  // namespace tessel
