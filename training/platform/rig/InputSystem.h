#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "training/platform/rig/ControllerType.h"
#include "training/platform/rig/InputPlatform.h"
#include "training/platform/rig/InputType.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel {

class ControllerManager;

// Turns the headset's controller state into the programme's input events. With both controllers
// connected only the active controller's presses count: a press on the other one makes it active
// instead. The events and the input platform are shared by every input system of the device.
class InputSystem : public platform::Behaviour {
public:
    enum class InteractionType : int32_t { Down = 0, Hold = 1, Up = 2 };

    using InputEvent = platform::Event<platform::Object*, InputType>;
    using ValueEvent = platform::Event<float>;
    using ButtonEvent = platform::Event<platform::Object*>;

    platform::Ref<ControllerManager> _controllerManager;

    static inline platform::PerDevice<std::shared_ptr<InputPlatform>> InputPlatformInstance;

    static inline platform::PerDevice<InputEvent> IndividualTriggerPressed;
    static inline platform::PerDevice<InputEvent> TriggerPressed;
    static inline platform::PerDevice<InputEvent> TriggerDown;
    static inline platform::PerDevice<InputEvent> TriggerHold;
    static inline platform::PerDevice<InputEvent> TriggerUp;
    static inline platform::PerDevice<ValueEvent> LeftIndexTriggerHold;
    static inline platform::PerDevice<ValueEvent> RightIndexTriggerHold;
    static inline platform::PerDevice<ValueEvent> LeftHandTriggerHold;
    static inline platform::PerDevice<ValueEvent> RightHandTriggerHold;
    // Declared for listeners; never raised.
    static inline platform::PerDevice<InputEvent> IndividualButtonPressed;
    static inline platform::PerDevice<InputEvent> ButtonPressed;
    static inline platform::PerDevice<ButtonEvent> MenuPressed;
    static inline platform::PerDevice<ButtonEvent> SystemPressed;
    static inline platform::PerDevice<platform::Event<platform::Object*, glm::vec2, InputType>> Input2d;

    bool AreBothControllersConnected() const {
        return _controllerLeftIsConnected && _controllerRightIsConnected;
    }
    // True without a controller of that side to ask.
    bool IsControllerActive(ControllerType side) const;
    // Switches only while both controllers are connected.
    void ChangeActiveController(ControllerType side);

protected:
    void Awake() override;
    void Update() override;

private:
    // What the programme's session controllers listen to.
    class SessionEvents : public IInputEvents {
    public:
        platform::Event<platform::Object*>& MenuPressed() override { return *InputSystem::MenuPressed; }
        platform::Event<platform::Object*>& SystemPressed() override { return *InputSystem::SystemPressed; }
    };

    void InvokeInputInteraction(ControllerType side, InputType input, InteractionType interaction);
    void InvokeTriggerPressed(ControllerType side, bool isHand);
    void InvokeInput2d(ControllerType side, InputType input);
    void RaiseAnalogueValues(const InputPlatform& input);
    void UpdateConnections(const InputPlatform& input);
    // Whether a press on this side is held back because it is the inactive one of two.
    bool IsInactiveOfTwo(ControllerType side) const;

    bool _controllerLeftIsConnected = false;
    bool _controllerRightIsConnected = false;
    bool _hasSwitched = false;
    SessionEvents m_SessionEvents;
    SeamInstall<IInputEvents> m_Install{*this};
};

}  // namespace tessel
