/*
 * Drives a pointer's line and crosshair from the hit events that the canvas raycasters share. A
 * hit places both parts and then shows them; a lost hit resets and hides them. Either part may be
 * absent.
 */
#include "training/platform/rig/ControllerPointer.h"

#include "training/platform/rig/CanvasRaycaster.h"
#include "training/platform/rig/PointerCrosshair.h"
#include "training/platform/rig/PointerLine.h"

namespace tessel {

// The subscription lasts until OnDestroy and does not depend on Enable, so a hidden pointer keeps
// following hits and is in place when shown.
void ControllerPointer::Awake() {
    CanvasRaycaster::HitDetected->Add(this, &ControllerPointer::OnHitDetected);
    CanvasRaycaster::HitLost->Add(this, &ControllerPointer::OnHitLost);
}

void ControllerPointer::OnDestroy() {
    CanvasRaycaster::HitDetected->Remove(this, &ControllerPointer::OnHitDetected);
    CanvasRaycaster::HitLost->Remove(this, &ControllerPointer::OnHitLost);
}

void ControllerPointer::Enable(bool enable) {
    entity()->SetActive(enable);
}

void ControllerPointer::OnHitDetected(CanvasRaycaster*, platform::Camera* camera, glm::vec3 position) {
    if (PointerCrosshair* crosshair = _crosshair.Get()) {
        // Moved before it is shown, so it does not appear at its former place.
        crosshair->MoveToTarget(position, camera);
        crosshair->Enable(true);
    }
    if (PointerLine* line = _line.Get()) {
        line->UpdateTarget(position);
        line->Enable(true);
    }
}

void ControllerPointer::OnHitLost(CanvasRaycaster*, platform::Camera*) {
    if (PointerCrosshair* crosshair = _crosshair.Get()) {
        crosshair->Reset();
        crosshair->Enable(false);
    }
    if (PointerLine* line = _line.Get()) {
        line->Reset();
        line->Enable(false);
    }
}

}  // namespace tessel
