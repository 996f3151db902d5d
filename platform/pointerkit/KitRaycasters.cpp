/*
 * Puts the kit's no-hits hook in front of two stock raycasters and keeps a per-device list of each
 * kind's instances. Awake adds the component to its list, OnDestroy takes it out, and Instances
 * gives plain pointers to those alive at that moment. The hook is asked again on each Raycast, so
 * suppression can start or end between two calls.
 */
#include "platform/pointerkit/KitRaycasters.h"

#include <algorithm>

#include "platform/pointerkit/PointerKit.h"

namespace platform::pointerkit {
namespace {
template <typename T>
std::vector<T*> Alive(const std::vector<Ref<T>>& list) {
    std::vector<T*> alive;
    // Dead entries are only skipped here; OnDestroy is what erases them.
    for (const auto& r : list) {
        if (r) {
            alive.push_back(r.Get());
        }
    }
    return alive;
}
}  // namespace

void KitGraphicRaycaster::Raycast(events::PointerEventData& eventData,
                                  std::vector<events::RaycastResult>& results) {
    // While hits are suppressed, results keeps what it already held: nothing is added or cleared.
    if (!PointerKit::HitsSuppressed()) {
        ui::GraphicRaycaster::Raycast(eventData, results);
    }
}

std::vector<KitGraphicRaycaster*> KitGraphicRaycaster::Instances() {
    return Alive(*List);
}

void KitGraphicRaycaster::Awake() {
    ui::GraphicRaycaster::Awake();
    List->push_back(Ref<KitGraphicRaycaster>(this));
}

void KitGraphicRaycaster::OnDestroy() {
    // Matches this instance by raw address and sweeps out dead entries too, before the base
    // class's own OnDestroy runs.
    std::erase_if(*List, [this](const Ref<KitGraphicRaycaster>& r) { return !r || r.Raw() == this; });
    ui::GraphicRaycaster::OnDestroy();
}

void KitPhysicsRaycaster::Raycast(events::PointerEventData& eventData,
                                  std::vector<events::RaycastResult>& results) {
    if (!PointerKit::HitsSuppressed()) {
        events::PhysicsRaycaster::Raycast(eventData, results);
    }
}

std::vector<KitPhysicsRaycaster*> KitPhysicsRaycaster::Instances() {
    return Alive(*List);
}

void KitPhysicsRaycaster::Awake() {
    events::PhysicsRaycaster::Awake();
    List->push_back(Ref<KitPhysicsRaycaster>(this));
}

void KitPhysicsRaycaster::OnDestroy() {
    std::erase_if(*List, [this](const Ref<KitPhysicsRaycaster>& r) { return !r || r.Raw() == this; });
    events::PhysicsRaycaster::OnDestroy();
}

}  // namespace platform::pointerkit
