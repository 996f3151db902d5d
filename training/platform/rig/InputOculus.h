#pragma once

#include "platform/headset/HeadsetTypes.h"
#include "training/platform/rig/InputPlatform.h"

namespace tessel {

// Oculus controllers on the headset runtime: each side's touch controller, or its tracked remote on
// the Oculus Go.
class InputOculus : public InputPlatform {
public:
    explicit InputOculus(platform::HeadsetRuntime& headset) : m_Headset(headset) {}

    // The start or back button went down on the active controller.
    bool ButtonPausePressed() const override;
    // The side's stick, or its touchpad when the stick is centred.
    glm::vec2 GetInput2d(ControllerType side) const override;
    bool TriggerIndexPressed(ControllerType side) const override { return TriggerIndexDown(side); }
    bool TriggerIndexDown(ControllerType side) const override;
    bool TriggerIndexHold(ControllerType side) const override;
    bool TriggerIndexUp(ControllerType side) const override;
    bool TriggerHandPressed(ControllerType side) const override;
    // Touch controllers only: tracked remotes do not count.
    bool IsControllerConnected(ControllerType side) const override;
    // The index or hand trigger's analogue value of the left touch controller for Left, of the right
    // one otherwise.
    float GetValue(ControllerType side, InputType input) const override;
    glm::vec3 GetControllerAngularVelocity(ControllerType side) const override;
    glm::vec3 GetControllerVelocity(ControllerType side) const override;

private:
    // The side's controller; none for values outside the two sides.
    platform::ControllerKind SideController(ControllerType side) const;
    static platform::ControllerKind Touch(ControllerType side);

    platform::HeadsetRuntime& m_Headset;
};

}  // namespace tessel
