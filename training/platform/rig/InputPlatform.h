#pragma once

#include <glm/glm.hpp>

#include "training/platform/rig/ControllerType.h"
#include "training/platform/rig/InputType.h"

namespace platform {
class HeadsetRuntime;
}

namespace tessel {

// Where the input system reads one headset family's controllers. The base reads nothing: no button is
// pressed, every controller counts as connected and every value is zero.
class InputPlatform {
public:
    virtual ~InputPlatform() = default;

    virtual bool ButtonPausePressed() const { return false; }
    virtual bool ButtonSystemPressed() const { return false; }
    virtual glm::vec2 GetInput2d(ControllerType) const { return glm::vec2(0.0f); }
    virtual bool HasInput2d(ControllerType side) const { return GetInput2d(side) != glm::vec2(0.0f); }
    virtual bool TriggerIndexPressed(ControllerType) const { return false; }
    virtual bool TriggerIndexDown(ControllerType) const { return false; }
    virtual bool TriggerIndexHold(ControllerType) const { return false; }
    virtual bool TriggerIndexUp(ControllerType) const { return false; }
    virtual bool TriggerHandPressed(ControllerType) const { return false; }
    virtual bool IsControllerConnected(ControllerType) const { return true; }
    virtual float GetValue(ControllerType, InputType) const { return 0.0f; }
    virtual glm::vec3 GetControllerAngularVelocity(ControllerType) const { return glm::vec3(0.0f); }
    virtual glm::vec3 GetControllerVelocity(ControllerType) const { return glm::vec3(0.0f); }
};

// The platforms of the other headset families add nothing of their own.
class InputVive : public InputPlatform {};
class InputXRSpace : public InputPlatform {};

}  // namespace tessel
