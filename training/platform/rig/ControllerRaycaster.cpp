/*
 * Keeps a canvas raycaster's camera set to the active controller's interaction camera. The camera
 * is set at start, on enabling and whenever the manager reports a change. Update is a retry for a
 * canvas that is not enabled yet; once done it switches this behaviour off, while the change event
 * goes on arriving until OnDestroy.
 */
#include "training/platform/rig/ControllerRaycaster.h"

#include "training/platform/rig/CanvasRaycaster.h"
#include "training/platform/rig/Controller.h"
#include "training/platform/rig/ControllerManager.h"
#include "training/platform/rig/Player.h"

namespace tessel {

ControllerManager* ControllerRaycaster::RigControllers() {
    Player* player = Player::Instance();
    return player ? player->ControllerManager() : nullptr;
}

void ControllerRaycaster::Awake() {
    // A raycaster assigned beforehand is kept; otherwise the one on the same object is used.
    if (!_canvasRaycaster) {
        _canvasRaycaster = platform::Ref<CanvasRaycaster>(GetComponent<CanvasRaycaster>());
    }
}

void ControllerRaycaster::Start() {
    ControllerManager* manager = RigControllers();
    if (!manager) {
        SetEnabled(false);
        return;
    }
    manager->ActiveControllerChanged.Add(this, &ControllerRaycaster::OnActiveControllerChanged);
    // Remembered so that OnDestroy unsubscribes from this same manager, whatever the player
    // returns by then.
    m_Subscribed = platform::Ref<ControllerManager>(manager);
    SetEmitter(manager->GetActiveController());
}

// Only refreshes the camera; subscribing is left to Start, so repeated enabling does not add the
// handler twice.
void ControllerRaycaster::OnEnable() {
    if (ControllerManager* manager = RigControllers()) {
        SetEmitter(manager->GetActiveController());
    }
}

void ControllerRaycaster::Update() {
    CanvasRaycaster* canvas = _canvasRaycaster.Get();
    if (canvas && !canvas->IsEnabled()) {
        ControllerManager* manager = RigControllers();
        Mindloft::Controller* active = manager ? manager->GetActiveController() : nullptr;
        if (!active) {
            return;  // again next frame
        }
        SetEmitter(active);
    }
    SetEnabled(false);
}

void ControllerRaycaster::OnDestroy() {
    if (ControllerManager* manager = m_Subscribed.Get()) {
        manager->ActiveControllerChanged.Remove(this, &ControllerRaycaster::OnActiveControllerChanged);
    }
}

void ControllerRaycaster::OnActiveControllerChanged(ControllerManager*, Mindloft::Controller*,
                                                    Mindloft::Controller* current) {
    SetEmitter(current);
}

void ControllerRaycaster::SetEmitter(Mindloft::Controller* controller) {
    CanvasRaycaster* canvas = _canvasRaycaster.Get();
    // Without a controller the last camera stays in place.
    if (controller && canvas) {
        canvas->SetCamera(controller->InteractionCamera());
    }
}

}  // namespace tessel
