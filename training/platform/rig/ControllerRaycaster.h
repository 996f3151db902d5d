#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Mindloft {
class Controller;
}

namespace tessel {

class CanvasRaycaster;
class ControllerManager;

// Points its world-space canvas at the active controller: the canvas is hit-tested through that
// controller's interaction camera, and follows when the active controller changes.
class ControllerRaycaster : public platform::Behaviour {
public:
    platform::Ref<CanvasRaycaster> _canvasRaycaster;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnActiveControllerChanged(ControllerManager* manager, Mindloft::Controller* last,
                                   Mindloft::Controller* current);
    void SetEmitter(Mindloft::Controller* controller);
    static ControllerManager* RigControllers();

    platform::Ref<ControllerManager> m_Subscribed;
};

}  // namespace tessel
