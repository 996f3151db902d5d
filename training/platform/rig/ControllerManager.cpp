/*
 * Waits for a controller to connect, then keeps one side active and moves attachments and
 * highlights when the side changes. SetActivationType decides which controllers run and, for
 * Active, takes the side from the current controller or else from the headset helper.
 * SetActiveController flips the controllers and raises one event; ChangeActiveController adds the
 * hand-over and a second event that names the old controller. Pause parks the activation type, and
 * resuming applies it again.
 */
#include "training/platform/rig/ControllerManager.h"

#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "training/platform/rig/ControllerAttacher.h"
#include "training/platform/rig/ControllerButton.h"
#include "training/platform/rig/ControllerOculusHelper.h"
#include "training/platform/rig/ControllerPointer.h"
#include "training/platform/rig/InputModule.h"

namespace tessel {

using Mindloft::Controller;

void ControllerManager::Awake() {
    Seam<IPointerSwitch>::Set(m_Install, *this);
}

void ControllerManager::Start() {
    StartRoutine(StartWhenControllersConnect());
}

// Asks once per frame and ends at the first success, so both sides are enabled or disabled by
// their connection state at that moment.
platform::Routine ControllerManager::StartWhenControllersConnect() {
    for (;;) {
        IControllerHelper* helper = ControllerHelper();
        if (helper && helper->HasControllers()) {
            Enable(helper->IsConnected(ControllerType::Left), ControllerType::Left);
            Enable(helper->IsConnected(ControllerType::Right), ControllerType::Right);
            SetActivationType(ControllerActivationType::Active);
            co_return;
        }
        co_await platform::NextFrame();
    }
}

IControllerHelper* ControllerManager::ControllerHelper() {
    // The flag is set even when the family has no helper, so the choice is made once and null is
    // returned from then on.
    if (!m_HelperMade) {
        m_HelperMade = true;
        if (_deviceFamily == DeviceFamily::Oculus) {
            _controllerHelper =
                std::make_unique<ControllerOculusHelper>(platform::HeadsetRuntime::Of(*GetDevice()));
        }
    }
    return _controllerHelper.get();
}

void ControllerManager::Enable(bool enable, ControllerType type) {
    if (Controller* controller = GetController(type)) {
        controller->Enable(enable);
    }
}

Controller* ControllerManager::GetController(ControllerType type) const {
    const auto index = static_cast<size_t>(type);
    // An index past the list and an empty slot both give null.
    return index < _controllers.size() ? _controllers[index].Get() : nullptr;
}

Controller* ControllerManager::GetActiveController() {
    if (!_activeController) {
        SetActivationType(ControllerActivationType::Active);
    }
    return _activeController.Get();
}

void ControllerManager::SetActivationType(ControllerActivationType type) {
    _activationType = type;
    switch (type) {
        case ControllerActivationType::Active:
            // A controller that is already active is kept; the headset is asked only when there is
            // none, as at start-up.
            if (Controller* active = _activeController.Get()) {
                SetActiveController(active->ControllerType());
            } else if (IControllerHelper* helper = ControllerHelper()) {
                SetActiveController(helper->GetActive());
            }
            break;
        // The type is already stored at this point, so ChangeActiveController does nothing while
        // it stays, but the return leaves the controllers and this behaviour's enabled state
        // untouched.
        case ControllerActivationType::Left:
            platform::Log::Error("Not supporting left controller activation type");
            return;
        case ControllerActivationType::Right:
            platform::Log::Error("Not supporting right controller activation type");
            return;
        case ControllerActivationType::Both:
            ActivateAll(true);
            break;
        case ControllerActivationType::None:
            ActivateAll(false);
            if (InputModule* module = _inputModule.Get()) {
                module->Enable(false);
            }
            break;
    }
    SetEnabled(type == ControllerActivationType::Active);
}

void ControllerManager::SetActiveController(ControllerType type) {
    if (_controllers.empty()) {
        return;
    }
    for (size_t i = 0; i < _controllers.size(); ++i) {
        Controller* controller = _controllers[i].Get();
        if (!controller) {
            continue;
        }
        const bool isNew = i == static_cast<size_t>(type);
        controller->Activate(isNew);
        if (isNew) {
            _activeController = platform::Ref<Controller>(controller);
        }
    }
    // The last controller is passed as null here. On a change from right to left listeners hear
    // "none -> Left" from this line and then "Right -> Left" from ChangeActiveController.
    ActiveControllerChanged.Invoke(this, nullptr, _activeController.Get());
}

void ControllerManager::ChangeActiveController(ControllerType type) {
    if (_activationType != ControllerActivationType::Active) {
        return;
    }
    // Taken before SetActiveController overwrites _activeController.
    platform::Ref<Controller> last = _activeController;
    SetActiveController(type);
    Controller* current = _activeController.Get();
    // While paused, tools and highlights stay on the old controller and the new side's pointer is
    // switched on instead. With no former controller there is nothing to move.
    if (_isPaused || !last) {
        ActiveControllerChanged.Invoke(this, last.Get(), current);
        EnablePointer(true);
        return;
    }
    MoveToNewController(last.Get(), current);
    ActiveControllerChanged.Invoke(this, last.Get(), current);
}

void ControllerManager::MoveToNewController(Controller* last, Controller* current) {
    ControllerAttacher* lastAttacher = last->Attacher();
    ControllerAttacher* newAttacher = current ? current->Attacher() : nullptr;
    if (lastAttacher && newAttacher && lastAttacher->HasAttachments()) {
        lastAttacher->ReassignAttachments(newAttacher);
        newAttacher->Enable(true);
    }
    const auto& highlighted = last->HighlightedButtons();
    if (highlighted && !highlighted->empty()) {
        // A copy: highlighting on the same controller would grow the list being walked.
        const std::vector<platform::Ref<ControllerButton>> buttons = *highlighted;
        for (const auto& button : buttons) {
            if (button && current) {
                // The look-up uses the side-specific input, so a button that the new side lacks
                // lights nothing there.
                current->HighlightButton(true, button->IndividualMapping(),
                                         ControllerMappingType::Individual);
            }
        }
        last->ClearHighlightedButtons();
    }
}

void ControllerManager::Pause(bool pause) {
    _isPaused = pause;
    if (pause) {
        _lastActivationType = _activationType;
        // Active is forced so that ChangeActiveController still works during the pause. Pausing in
        // Both, for example, parks Both, and resuming applies it again.
        _activationType = ControllerActivationType::Active;
    } else {
        SetActivationType(_lastActivationType);
    }
    if (_controllers.empty()) {
        return;
    }
    for (Controller* controller : Controllers()) {
        controller->Pause(pause);
    }
    // Runs last, so it overrides what the activation and the controllers' own Pause did to the
    // pointers: on while paused, off after resuming.
    EnablePointer(pause);
}

void ControllerManager::EnablePointer(bool enable) {
    for (Controller* controller : Controllers()) {
        controller->SetPointerIsVisible(enable);
        ControllerPointer* pointer = controller->Pointer();
        // Switching off reaches the pointers of both sides, switching on only the active
        // controller's, while the visible flag above is set on each controller.
        if (pointer && (!enable || controller == _activeController.Get())) {
            pointer->Enable(enable);
        }
    }
}

void ControllerManager::ActivateAll(bool activate) {
    for (Controller* controller : Controllers()) {
        controller->Activate(activate);
    }
}

// Empty slots are skipped, so callers need no null check, but a position in this list is not a
// ControllerType.
std::vector<Controller*> ControllerManager::Controllers() const {
    std::vector<Controller*> live;
    for (const auto& controller : _controllers) {
        if (controller) {
            live.push_back(controller.Get());
        }
    }
    return live;
}

}  // namespace tessel
