#pragma once

#include <memory>

#include "platform/core/Behaviour.h"

namespace platform {
class Material;
}

namespace tessel {

// Lights controller buttons on the controller materials for the tutorials (1 lit, 0 dark).
class ControllerHighlighter : public platform::Behaviour {
public:
    std::shared_ptr<platform::Material> questControllerMaterial;
    std::shared_ptr<platform::Material> goControllerMaterial;
    std::shared_ptr<platform::Material> quest2LeftControllerMaterial;
    std::shared_ptr<platform::Material> quest2RightControllerMaterial;

    void ResetAllHighlights();
    void HighlightPads();
    void HighlightSticks();
    void HighlightTriggers();
    void HighlightQuickMenuButtons();

protected:
    void Awake() override;
};

}  // namespace tessel
