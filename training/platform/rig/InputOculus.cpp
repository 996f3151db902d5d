/*
 * Answers the input system's questions by asking the headset runtime about one controller at a
 * time. Sticks and trigger buttons go through SideController, which chooses between touch
 * controllers and remotes by model. Connection, analogue values and velocities go through Touch
 * and concern touch controllers on every model. No input state is kept here, so each call reads
 * the runtime afresh.
 */
#include "training/platform/rig/InputOculus.h"

#include "platform/headset/HeadsetRuntime.h"
#include "training/platform/rig/PlatformManager.h"

namespace tessel {

using platform::Button;
using platform::ControllerKind;

platform::ControllerKind InputOculus::SideController(ControllerType side) const {
    const bool remotes = PlatformManager::Model() == DeviceModel::Oculus_Go;
    switch (side) {
        case ControllerType::Left:
            return remotes ? ControllerKind::LeftTrackedRemote : ControllerKind::LeftTouch;
        case ControllerType::Right:
            return remotes ? ControllerKind::RightTrackedRemote : ControllerKind::RightTouch;
    }
    // Reached only by a value outside the two sides. The callers test for None and answer "no
    // input" without asking the headset.
    return ControllerKind::None;
}

platform::ControllerKind InputOculus::Touch(ControllerType side) {
    // Everything except Left maps to the right controller, so a caller that must reject other
    // values has to check the side first.
    return side == ControllerType::Left ? ControllerKind::LeftTouch : ControllerKind::RightTouch;
}

bool InputOculus::ButtonPausePressed() const {
    return m_Headset.GetDown(Button::Start, ControllerKind::Active) ||
           m_Headset.GetDown(Button::Back, ControllerKind::Active);
}

glm::vec2 InputOculus::GetInput2d(ControllerType side) const {
    const ControllerKind controller = SideController(side);
    if (controller == ControllerKind::None) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 stick = m_Headset.Get(platform::Axis2D::PrimaryThumbstick, controller);
    // The touchpad is read only when the stick is exactly zero on both axes; a stick at (0.01, 0)
    // already hides it.
    return stick != glm::vec2(0.0f) ? stick : m_Headset.Get(platform::Axis2D::PrimaryTouchpad, controller);
}

bool InputOculus::TriggerIndexDown(ControllerType side) const {
    const ControllerKind controller = SideController(side);
    return controller != ControllerKind::None && m_Headset.GetDown(Button::PrimaryIndexTrigger, controller);
}

bool InputOculus::TriggerIndexHold(ControllerType side) const {
    const ControllerKind controller = SideController(side);
    return controller != ControllerKind::None && m_Headset.Get(Button::PrimaryIndexTrigger, controller);
}

bool InputOculus::TriggerIndexUp(ControllerType side) const {
    const ControllerKind controller = SideController(side);
    return controller != ControllerKind::None && m_Headset.GetUp(Button::PrimaryIndexTrigger, controller);
}

bool InputOculus::TriggerHandPressed(ControllerType side) const {
    const ControllerKind controller = SideController(side);
    return controller != ControllerKind::None && m_Headset.GetDown(Button::PrimaryHandTrigger, controller);
}

bool InputOculus::IsControllerConnected(ControllerType side) const {
    // The switch keeps values outside the two sides away from Touch, which would report them as
    // the right controller.
    switch (side) {
        case ControllerType::Left:
        case ControllerType::Right:
            return m_Headset.IsControllerConnected(Touch(side));
    }
    return false;
}

float InputOculus::GetValue(ControllerType side, InputType input) const {
    const ControllerKind touch = Touch(side);
    switch (input) {
        case InputType::TriggerIndex:
            return m_Headset.Get(platform::Axis1D::PrimaryIndexTrigger, touch);
        case InputType::TriggerHand:
            return m_Headset.Get(platform::Axis1D::PrimaryHandTrigger, touch);
        // The side comes from the first argument, so only the two side-neutral trigger types have
        // a value; side-specific ones such as TriggerIndexLeft read 0.
        default:
            return 0.0f;
    }
}

glm::vec3 InputOculus::GetControllerAngularVelocity(ControllerType side) const {
    return m_Headset.ControllerAngularVelocity(Touch(side));
}

glm::vec3 InputOculus::GetControllerVelocity(ControllerType side) const {
    return m_Headset.ControllerVelocity(Touch(side));
}

}  // namespace tessel
