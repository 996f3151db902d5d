#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Text;
}

namespace tessel {

// Clears an instruction once the user squeezes a grip of the active controller.
class GripPressed : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Ref<platform::ui::Text> instructionText;

protected:
    void Update() override;
};

}  // namespace tessel
