/*
 * Supplies the aim and trigger state that the input module reads each frame, and keeps the end
 * point it reports back. Trigger hooks take precedence over the scripted state, and enabled
 * pointers are listed so that Current can find one.
 */
#include "platform/pointerkit/KitPointer.h"

#include <algorithm>

#include "platform/core/Entity.h"

namespace platform::pointerkit {

Ray KitPointer::GetRay() const {
    switch (raycastMode) {
        case RaycastMode::Camera:
            if (Camera* camera = eventCamera.Get()) {
                return Ray(camera->entity()->Position(), camera->entity()->Forward());
            }
            break;
        case RaycastMode::Mouse:
            if (Camera* camera = eventCamera.Get()) {
                return camera->ScreenPointToRay(mousePosition);
            }
            break;
        case RaycastMode::Direct:
        case RaycastMode::Hybrid:
            if (const auto& source = PointerKit::Hooks().raySource) {
                return source();
            }
            break;
    }
    // Reached when the mode's camera or ray hook is missing: aim from rayTransform if set, else
    // from the pointer's own entity.
    const Entity* from = rayTransform ? rayTransform.Get() : entity();
    return Ray(from->Position(), from->Forward());
}

bool KitPointer::TriggerDown() const {
    const auto& hook = PointerKit::Hooks().triggerDown;
    return hook ? hook() : (m_HeldThisFrame && !m_WasHeld);
}

bool KitPointer::TriggerHeld() const {
    const auto& hook = PointerKit::Hooks().triggerHeld;
    return hook ? hook() : m_HeldThisFrame;
}

bool KitPointer::TriggerUp() const {
    const auto& hook = PointerKit::Hooks().triggerUp;
    return hook ? hook() : (!m_HeldThisFrame && m_WasHeld);
}

void KitPointer::SetTrigger(bool held) {
    m_Held = held;
    // Takes effect at once, so the down or up edge shows until the next Update copies it into
    // m_WasHeld.
    m_HeldThisFrame = held;
}

void KitPointer::Update() {
    // The scripted state of last frame becomes "was held" for edge detection.
    m_WasHeld = m_HeldThisFrame;
    m_HeldThisFrame = m_Held;
}

void KitPointer::ShowHit(bool hitting, glm::vec3 point) {
    m_Hitting = hitting;
    if (hitting) {
        m_EndPoint = point;
    } else {
        // On a miss the end point lies maxLength along the ray.
        Ray ray = GetRay();
        m_EndPoint = ray.GetPoint(maxLength);
    }
}

KitPointer* KitPointer::Current() {
    auto& pointers = *Pointers;
    // Searched backwards, so the latest enabled pointer wins and an earlier one takes over when it
    // is disabled.
    for (auto it = pointers.rbegin(); it != pointers.rend(); ++it) {
        if (*it && (*it)->IsActiveAndEnabled()) {
            return it->Get();
        }
    }
    return nullptr;
}

void KitPointer::OnEnable() {
    Pointers->push_back(Ref<KitPointer>(this));
}

void KitPointer::OnDisable() {
    // Also drops references whose pointer no longer exists.
    std::erase_if(*Pointers, [this](const Ref<KitPointer>& p) { return !p || p.Raw() == this; });
}

float GazePointer::ReticleSize() const {
    Ray ray = GetRay();
    // Growing with distance keeps the apparent size steady: a scale of 0.02 gives 0.1 at 5 units.
    return reticleScale * glm::length(EndPoint() - ray.origin);
}

}  // namespace platform::pointerkit
