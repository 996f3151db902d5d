/*
 * Casts a ray from this entity every frame and turns what it hits into a hover target, which the
 * index trigger then clicks. The attachment's callback switches interaction on and off. Each
 * change of target goes through UpdateHitable, which keeps hover enter and exit paired.
 */
#include "training/platform/rig/Pointer.h"

#include "platform/physics/Physics.h"
#include "training/platform/rig/ControllerAttachment.h"
#include "training/platform/rig/InputSystem.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"
#include "training/platform/rig/PointerCrosshair.h"
#include "training/platform/rig/PointerHitable.h"
#include "training/platform/rig/PointerLine.h"

namespace tessel {

void Pointer::Awake() {
    InputSystem::TriggerPressed->Add(this, &Pointer::OnTriggerPressed);
    if (ControllerAttachment* attachment = _attachment.Get()) {
        platform::Ref<Pointer> self(this);
        // The callback is not cleared in OnDestroy, so it holds a Ref and does nothing once the
        // pointer is gone.
        attachment->InteractionStatusChanged = [self](ControllerAttachment* changed, bool enabled) {
            if (self) {
                self->OnInteractionStatusChanged(changed, enabled);
            }
        };
    }
}

void Pointer::OnDestroy() {
    InputSystem::TriggerPressed->Remove(this, &Pointer::OnTriggerPressed);
}

void Pointer::Update() {
    platform::Entity* self = entity();
    _hit = platform::RaycastHit{};
    const bool hitSomething = platform::Physics::Raycast(self->Position(), self->Forward(), &_hit);
    if (!m_InteractionIsEnabled) {
        ShowVisuals(false);
        return;
    }
    PointerHitable* hitable =
        hitSomething && _hit.entity() ? _hit.entity()->GetComponent<PointerHitable>() : nullptr;
    // A hit on an object without a PointerHitable skips the update and keeps the old hover; a ray
    // that hits nothing passes null and ends it.
    if ((hitSomething && hitable) || (!hitSomething && _currentHitable)) {
        UpdateHitable(hitable);
    }
    if (hitSomething) {
        if (PointerLine* line = _line.Get()) {
            line->UpdateTarget(_hit.point);
        }
        if (PointerCrosshair* crosshair = _crosshair.Get()) {
            Player* player = Player::Instance();
            PlayerCamera* camera = player ? player->Camera() : nullptr;
            crosshair->MoveToTarget(_hit.point, camera ? camera->MainCamera() : nullptr);
        }
    }
    // Visibility follows the hover, not the hit: on a plain wall the visuals stay on, at the
    // wall's hit point, if a target was hovered before.
    ShowVisuals(_currentHitable.Get() != nullptr);
}

void Pointer::ShowVisuals(bool show) {
    if (PointerLine* line = _line.Get()) {
        line->Enable(show);
    }
    if (PointerCrosshair* crosshair = _crosshair.Get()) {
        crosshair->Enable(show);
    }
}

void Pointer::OnInteractionStatusChanged(ControllerAttachment*, bool enabled) {
    m_InteractionIsEnabled = enabled;
    // Switching on also drops the hover; the next Update finds the target again and sends a new
    // HoverEnter.
    UpdateHitable(nullptr);
}

void Pointer::UpdateHitable(PointerHitable* hitable) {
    if (hitable == _currentHitable.Get()) {
        return;
    }
    if (PointerHitable* current = _currentHitable.Get()) {
        current->HoverExit();
    }
    // Stored between the two calls: listeners to the exit still read the old target from
    // CurrentHitable, listeners to the enter the new one.
    _currentHitable = platform::Ref<PointerHitable>(hitable);
    if (hitable) {
        hitable->HoverEnter();
    }
}

void Pointer::OnTriggerPressed(platform::Object*, InputType input) {
    PointerHitable* current = _currentHitable.Get();
    if (input == InputType::TriggerIndex && current && m_InteractionIsEnabled) {
        current->Click();
    }
}

}  // namespace tessel
