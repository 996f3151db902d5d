#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "training/platform/rig/Controller.h"
#include "training/platform/rig/ControllerType.h"
#include "training/platform/rig/DeviceFamily.h"
#include "training/platform/rig/IControllerHelper.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel {

class InputModule;

// Enables, activates, pauses and switches the rig's two controllers. One controller is the active
// one: it shows the pointer and its presses count. Objects on the old active controller's attach
// point, and its highlighted buttons, move to the new one.
class ControllerManager : public platform::Behaviour, public IPointerSwitch {
public:
    // Indexed by ControllerType.
    std::vector<platform::Ref<Mindloft::Controller>> _controllers;
    platform::Ref<InputModule> _inputModule;
    DeviceFamily _deviceFamily = DeviceFamily::Oculus;
    // (manager, last controller or none, current controller)
    platform::Event<ControllerManager*, Mindloft::Controller*, Mindloft::Controller*> ActiveControllerChanged;

    void Enable(bool enable, ControllerType type);
    Mindloft::Controller* GetController(ControllerType type) const;
    // The active controller; with none yet the Active activation is applied first.
    Mindloft::Controller* GetActiveController();
    void SetActivationType(ControllerActivationType type);
    void ChangeActiveController(ControllerType type);
    void Pause(bool pause);
    void EnablePointer(bool enable) override;

    ControllerActivationType ActivationType() const { return _activationType; }
    bool IsPaused() const { return _isPaused; }
    // The helper of the configured family, made on first use; none for families without one.
    IControllerHelper* ControllerHelper();

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Routine StartWhenControllersConnect();
    void SetActiveController(ControllerType type);
    void ActivateAll(bool activate);
    std::vector<Mindloft::Controller*> Controllers() const;
    void MoveToNewController(Mindloft::Controller* last, Mindloft::Controller* current);

    std::unique_ptr<IControllerHelper> _controllerHelper;
    bool m_HelperMade = false;
    ControllerActivationType _activationType = ControllerActivationType::Active;
    ControllerActivationType _lastActivationType = ControllerActivationType::Active;
    platform::Ref<Mindloft::Controller> _activeController;
    bool _isPaused = false;
    SeamInstall<IPointerSwitch> m_Install{*this};
};

}  // namespace tessel
