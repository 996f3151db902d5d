/*
 * Puts an object on the laser's layer at wake and passes pointer events on to listeners without
 * their event data, so a listener learns what happened but not which pointer did it.
 */
#include "home/widgets/VrInteractable.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

namespace tessel {

void VrInteractable::Awake() {
    // A negative number means there is no layer of that name, and the object then keeps its own.
    if (const int32_t layer = platform::LayerMask::NamedLayer(kLayer); layer >= 0) {
        entity()->SetLayer(layer);
    }
    // A missing collider brings only a warning; the layer stays set and the relays still work if
    // called.
    if (!GetComponent<platform::Collider>()) {
        platform::Log::Warning("GameObject " + entity()->Name() +
                               " has a VrInteractor component but no collider. For interactions to work a "
                               "collider is required.");
    }
}

void VrInteractable::OnPointerEnter(platform::events::PointerEventData& /*eventData*/) {
    PointerEnter.Invoke();
}

void VrInteractable::OnPointerExit(platform::events::PointerEventData& /*eventData*/) {
    PointerExit.Invoke();
}

void VrInteractable::OnPointerClick(platform::events::PointerEventData& /*eventData*/) {
    PointerClick.Invoke();
}

}  // namespace tessel
