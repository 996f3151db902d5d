/*
 * Passes controller input on to the XRInputModule on the same object. Awake finds the module and
 * adds four handlers to the InputSystem events; OnDestroy takes the same four off again. The
 * trigger handlers let through the index trigger alone, while the 2D handler accepts the left and
 * right sticks.
 */
#include "training/platform/rig/XRInputModuleController.h"

#include "training/platform/rig/InputSystem.h"
#include "training/platform/rig/XRInputModule.h"

namespace Mindloft {

using tessel::InputSystem;
using tessel::InputType;

void XRInputModuleController::Awake() {
    _inputModule = platform::Ref<XRInputModule>(GetComponent<XRInputModule>());
    // Without a module nothing is added and m_Subscribed stays false, so OnDestroy has nothing to
    // undo.
    if (!_inputModule) {
        return;
    }
    InputSystem::TriggerDown->Add(this, &XRInputModuleController::OnTriggerDown);
    InputSystem::TriggerUp->Add(this, &XRInputModuleController::OnTriggerUp);
    InputSystem::TriggerHold->Add(this, &XRInputModuleController::OnTriggerHold);
    InputSystem::Input2d->Add(this, &XRInputModuleController::OnInput2d);
    m_Subscribed = true;
}

void XRInputModuleController::OnDestroy() {
    if (!m_Subscribed) {
        return;
    }
    // The events belong to InputSystem, not to this object, so a handler left on them would be
    // called on a destroyed controller. Each Add in Awake needs its Remove here.
    InputSystem::TriggerDown->Remove(this, &XRInputModuleController::OnTriggerDown);
    InputSystem::TriggerUp->Remove(this, &XRInputModuleController::OnTriggerUp);
    InputSystem::TriggerHold->Remove(this, &XRInputModuleController::OnTriggerHold);
    InputSystem::Input2d->Remove(this, &XRInputModuleController::OnInput2d);
}

void XRInputModuleController::OnTriggerDown(platform::Object*, InputType input) {
    if (IsCorrectInput(input) && _inputModule) {
        _inputModule->PointerDown();
    }
}

void XRInputModuleController::OnTriggerHold(platform::Object*, InputType input) {
    if (IsCorrectInput(input) && _inputModule) {
        _inputModule->PointerHold();
    }
}

void XRInputModuleController::OnTriggerUp(platform::Object*, InputType input) {
    if (IsCorrectInput(input) && _inputModule) {
        _inputModule->PointerUp();
    }
}

void XRInputModuleController::OnTriggerPressed(platform::Object*, InputType input) {
    if (IsCorrectInput(input) && _inputModule) {
        _inputModule->PointerDown();
    }
}

void XRInputModuleController::OnInput2d(platform::Object*, glm::vec2 vector, InputType input) {
    // Sticks have input types of their own, which IsCorrectInput would reject.
    if ((input == InputType::Input2dLeft || input == InputType::Input2dRight) && _inputModule) {
        _inputModule->Input2d(vector);
    }
}

}  // namespace Mindloft
