/*
 * Turns the nearest hit of each frame's gaze cast into look and look-away calls. Update orders the
 * hits, resolves the front one to an interactable or null and passes it to LookAt, which acts only
 * when the target changes. Between frames the target is held as a component reference, so
 * CurrentLookObject casts it back to the interface.
 */
#include "home/objects/PhysicsLookRaycaster.h"

#include <algorithm>

#include "app/rig/CameraController.h"
#include "home/objects/IPhysicalInteractable.h"
#include "platform/core/Entity.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace tessel {
namespace {

IPhysicalInteractable* InteractableOn(const platform::Entity* object) {
    if (!object) {
        return nullptr;
    }
    // Looked up every frame for whatever the gaze rests on: a walk over the components, no list.
    IPhysicalInteractable* found = nullptr;
    object->ForEachComponent<platform::Component>([&found](platform::Component* component) {
        if (!found) {
            found = dynamic_cast<IPhysicalInteractable*>(component);
        }
    });
    return found;
}

}  // namespace

IPhysicalInteractable* PhysicsLookRaycaster::CurrentLookObject() const {
    return dynamic_cast<IPhysicalInteractable*>(m_CurrentLookObject.Get());
}

void PhysicsLookRaycaster::Update() {
    platform::Camera* camera = CameraController::MainCamera();
    if (!camera) {
        return;
    }
    const platform::Entity* eye = camera->entity();
    platform::Ray ray(eye->Position(), eye->Forward());
    platform::Physics::RaycastAll(ray, _Hits, camera->farClipPlane - camera->nearClipPlane, m_RaycastLayers);
    std::sort(_Hits.begin(), _Hits.end(), [](const platform::RaycastHit& a, const platform::RaycastHit& b) {
        return a.distance < b.distance;
    });
    // Only the front hit counts: a wall at 1 m before a box at 2 m yields null, so the box hears
    // OnLookAway.
    LookAt(_Hits.empty() ? nullptr : InteractableOn(_Hits.front().entity()));
}

void PhysicsLookRaycaster::LookAt(IPhysicalInteractable* looked) {
    IPhysicalInteractable* current = CurrentLookObject();
    if (looked == current) {
        return;
    }
    if (current) {
        current->OnLookAway();
    }
    if (looked) {
        looked->OnLook();
    }
    // Stored after both callbacks, so CurrentLookObject still gives the previous target during
    // them. A null looked casts to null and clears it.
    m_CurrentLookObject = platform::Ref<platform::Component>(dynamic_cast<platform::Component*>(looked));
}

}  // namespace tessel
