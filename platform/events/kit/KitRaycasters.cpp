/*
 * Puts a switch in front of the graphic and physics raycasters: while PointerKit::HitsSuppressed()
 * is true they add no results. Both kinds also keep a List of their instances, joined in Awake and
 * left in OnDestroy, from which Instances() returns those still alive.
 */
#include "platform/events/kit/KitRaycasters.h"

#include <algorithm>

#include "platform/events/kit/PointerKit.h"

namespace platform::events::kit {
namespace {
// Returns a fresh vector of plain pointers, so a caller can loop over it while the list itself
// changes. The pointers own nothing.
template <typename T>
std::vector<T*> Alive(const std::vector<Ref<T>>& list) {
    std::vector<T*> alive;
    for (const auto& r : list) {
        if (r) {
            alive.push_back(r.Get());
        }
    }
    return alive;
}
}  // namespace

void KitGraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    if (!PointerKit::HitsSuppressed()) {
        GraphicRaycaster::Raycast(eventData, results);
    }
}

std::vector<KitGraphicRaycaster*> KitGraphicRaycaster::Instances() {
    return Alive(*List);
}

void KitGraphicRaycaster::Awake() {
    GraphicRaycaster::Awake();
    List->push_back(Ref<KitGraphicRaycaster>(this));
}

void KitGraphicRaycaster::OnDestroy() {
    // Sweeps out entries whose raycaster is gone along with this one.
    std::erase_if(*List, [this](const Ref<KitGraphicRaycaster>& r) { return !r || r.Raw() == this; });
    GraphicRaycaster::OnDestroy();
}

void KitPhysicsRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    // While suppressed, results is left untouched, so hits from other raycasters remain.
    if (!PointerKit::HitsSuppressed()) {
        PhysicsRaycaster::Raycast(eventData, results);
    }
}

std::vector<KitPhysicsRaycaster*> KitPhysicsRaycaster::Instances() {
    return Alive(*List);
}

void KitPhysicsRaycaster::Awake() {
    PhysicsRaycaster::Awake();
    List->push_back(Ref<KitPhysicsRaycaster>(this));
}

void KitPhysicsRaycaster::OnDestroy() {
    std::erase_if(*List, [this](const Ref<KitPhysicsRaycaster>& r) { return !r || r.Raw() == this; });
    PhysicsRaycaster::OnDestroy();
}

}  // namespace platform::events::kit
