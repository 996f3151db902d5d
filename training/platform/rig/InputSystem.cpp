/*
 * Polls the device's input platform once a frame and raises the shared input events from what it
 * finds. Awake installs the platform for the headset family, and Update asks it about triggers,
 * buttons, sticks and connections in a fixed order. Presses pass through the Invoke methods, which
 * either raise an event or use the press to switch the active controller. A switch sets
 * _hasSwitched, which silences further presses until Update ends.
 */
#include "training/platform/rig/InputSystem.h"

#include "platform/headset/HeadsetRuntime.h"
#include "training/platform/rig/Controller.h"
#include "training/platform/rig/ControllerManager.h"
#include "training/platform/rig/InputOculus.h"
#include "training/platform/rig/PlatformManager.h"

namespace tessel {
namespace {

// Left comes first and the loops in Update stop at their first hit, so when both index triggers go
// down in one frame only the left one is handled.
constexpr ControllerType kSides[] = {ControllerType::Left, ControllerType::Right};

}  // namespace

void InputSystem::Awake() {
    // Comes before the early return, so an input system that finds a platform already installed
    // still offers its session events.
    Seam<IInputEvents>::Set(m_Install, m_SessionEvents);
    if (InputPlatformInstance.Get()) {
        return;
    }
    switch (PlatformManager::Family()) {
        case DeviceFamily::Unknown:
            SetEnabled(false);
            break;
        case DeviceFamily::Oculus:
            // The platform keeps a reference to this runtime, so the runtime must outlive it.
            InputPlatformInstance = std::make_shared<InputOculus>(platform::HeadsetRuntime::Of(*GetDevice()));
            break;
        case DeviceFamily::HTC:
        case DeviceFamily::XRSpace:
            // No platform is created for these families, so Update returns early unless one has
            // been set elsewhere.
            break;
    }
}

void InputSystem::Update() {
    // This copy of the pointer keeps the platform alive for the whole update, even if a listener
    // replaces the shared instance.
    const std::shared_ptr<InputPlatform> platformInput = InputPlatformInstance.Get();
    if (!platformInput) {
        return;
    }
    const InputPlatform& input = *platformInput;
    for (ControllerType side : kSides) {
        if (input.TriggerIndexDown(side)) {
            InvokeInputInteraction(side, InputType::TriggerIndex, InteractionType::Down);
            break;
        }
    }
    if (input.TriggerIndexHold(ControllerType::Left) || input.TriggerIndexHold(ControllerType::Right)) {
        // One event stands for both sides: two held triggers still raise a single hold per frame.
        TriggerHold->Invoke(this, InputType::TriggerIndex);
    }
    for (ControllerType side : kSides) {
        if (input.TriggerIndexUp(side)) {
            InvokeInputInteraction(side, InputType::TriggerIndex, InteractionType::Up);
            break;
        }
    }
    for (ControllerType side : kSides) {
        if (input.TriggerIndexPressed(side)) {
            InvokeTriggerPressed(side, false);
            break;
        }
    }
    for (ControllerType side : kSides) {
        if (input.TriggerHandPressed(side)) {
            InvokeTriggerPressed(side, true);
            break;
        }
    }
    if (input.ButtonPausePressed()) {
        MenuPressed->Invoke(this);
    }
    if (input.ButtonSystemPressed()) {
        SystemPressed->Invoke(this);
    }
    // Both sticks can report in the same frame, unlike the triggers above.
    if (input.HasInput2d(ControllerType::Right)) {
        InvokeInput2d(ControllerType::Right, InputType::Input2dRight);
    }
    if (input.HasInput2d(ControllerType::Left)) {
        InvokeInput2d(ControllerType::Left, InputType::Input2dLeft);
    }
    RaiseAnalogueValues(input);
    // Runs after the presses, which are therefore judged by the connections seen in the previous
    // frame.
    UpdateConnections(input);
    _hasSwitched = false;
}

bool InputSystem::IsControllerActive(ControllerType side) const {
    ControllerManager* manager = _controllerManager.Get();
    Mindloft::Controller* controller = manager ? manager->GetController(side) : nullptr;
    // Without a manager or controller the side counts as active, so IsInactiveOfTwo is false and
    // no press is held back.
    return !controller || controller->IsActive();
}

void InputSystem::ChangeActiveController(ControllerType side) {
    if (!AreBothControllersConnected()) {
        return;
    }
    _hasSwitched = true;
    if (ControllerManager* manager = _controllerManager.Get()) {
        manager->ChangeActiveController(side);
    }
}

bool InputSystem::IsInactiveOfTwo(ControllerType side) const {
    return AreBothControllersConnected() && !IsControllerActive(side);
}

void InputSystem::InvokeInputInteraction(ControllerType side, InputType input, InteractionType interaction) {
    // One pull can arrive twice in a frame. With right active, a left index pull first comes as
    // Down and switches; the same pull then comes as Pressed with left now active, and only this
    // flag stops it from raising an event. InvokeTriggerPressed has the same check.
    if (_hasSwitched) {
        return;
    }
    if (IsInactiveOfTwo(side)) {
        ChangeActiveController(side);
        return;
    }
    switch (interaction) {
        case InteractionType::Down:
            TriggerDown->Invoke(this, input);
            break;
        case InteractionType::Hold:
            TriggerHold->Invoke(this, input);
            break;
        case InteractionType::Up:
            TriggerUp->Invoke(this, input);
            break;
    }
}

void InputSystem::InvokeTriggerPressed(ControllerType side, bool isHand) {
    if (_hasSwitched) {
        return;
    }
    // With two controllers a press raises the side's own event and then the general one, such as
    // TriggerHandLeft followed by TriggerHand. With fewer, only the general one is raised.
    if (AreBothControllersConnected()) {
        if (!IsControllerActive(side)) {
            ChangeActiveController(side);
            return;
        }
        const bool left = side == ControllerType::Left;
        const InputType individual =
            isHand ? (left ? InputType::TriggerHandLeft : InputType::TriggerHandRight)
                   : (left ? InputType::TriggerIndexLeft : InputType::TriggerIndexRight);
        IndividualTriggerPressed->Invoke(this, individual);
    }
    TriggerPressed->Invoke(this, isHand ? InputType::TriggerHand : InputType::TriggerIndex);
}

void InputSystem::InvokeInput2d(ControllerType side, InputType input) {
    const std::shared_ptr<InputPlatform> platformInput = InputPlatformInstance.Get();
    // A stick moved on the inactive controller is dropped and, unlike a press, does not make that
    // controller active.
    if (IsInactiveOfTwo(side) || !platformInput) {
        return;
    }
    Input2d->Invoke(this, platformInput->GetInput2d(side), input);
}

void InputSystem::RaiseAnalogueValues(const InputPlatform& input) {
    const struct {
        platform::PerDevice<ValueEvent>& event;
        ControllerType side;
        InputType input;
    } values[] = {
        {LeftIndexTriggerHold, ControllerType::Left, InputType::TriggerIndex},
        {RightIndexTriggerHold, ControllerType::Right, InputType::TriggerIndex},
        {LeftHandTriggerHold, ControllerType::Left, InputType::TriggerHand},
        {RightHandTriggerHold, ControllerType::Right, InputType::TriggerHand},
    };
    for (const auto& value : values) {
        // The value is read only if someone listens. Listeners are called every frame, also when
        // the trigger rests at 0.
        if (!value.event->Empty()) {
            value.event->Invoke(input.GetValue(value.side, value.input));
        }
    }
}

void InputSystem::UpdateConnections(const InputPlatform& input) {
    const bool left = input.IsControllerConnected(ControllerType::Left);
    const bool right = input.IsControllerConnected(ControllerType::Right);
    ControllerManager* manager = _controllerManager.Get();
    if ((left != _controllerLeftIsConnected || right != _controllerRightIsConnected) && manager) {
        if (Mindloft::Controller* active = manager->GetActiveController()) {
            // Only the loss of the active controller causes a switch; losing the inactive one
            // changes nothing but the flags.
            if (active->ControllerType() == ControllerType::Left && !left) {
                ChangeActiveController(ControllerType::Right);
            } else if (active->ControllerType() == ControllerType::Right && !right) {
                ChangeActiveController(ControllerType::Left);
            }
        }
    }
    // Stored last because ChangeActiveController needs both flags to be true. When left is lost
    // while both were connected, the old flags still let the switch to right through; updated
    // earlier, they would block it.
    _controllerLeftIsConnected = left;
    _controllerRightIsConnected = right;
}

}  // namespace tessel
