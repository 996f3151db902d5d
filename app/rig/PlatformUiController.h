#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace ui {
class Image;
}
}  // namespace platform

namespace tessel {

// On two-controller headsets, moves the controller-attached panels onto the controller and the rig's
// panels into their room container.
class PlatformUiController : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Entity>> m_ControllerAttachedPanels;
    platform::Ref<platform::Entity> m_ControllerPanelTarget;
    std::vector<platform::Ref<platform::Entity>> m_PanelsToRemoveFromRig;
    platform::Ref<platform::Entity> m_PanelsContainer;
    // Kept for the scene.
    platform::Ref<platform::ui::Image> m_FamilyImage, m_TravelImage, m_EntImage, m_ZenImage;

protected:
    void Awake() override;
};

}  // namespace tessel
