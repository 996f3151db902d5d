/*
 * Turns pointer enter and exit into the target's active state through one setter, which does
 * nothing while no target is alive.
 */
#include "pet/ui/SetVisibilityOnPointer.h"

#include "platform/core/Entity.h"

namespace tessel {

void SetVisibilityOnPointer::SetTargetActive(bool active) {
    if (platform::Entity* shown = target.Get()) {
        shown->SetActive(active);
    }
}

void SetVisibilityOnPointer::OnPointerEnter(platform::events::PointerEventData&) {
    SetTargetActive(stateWhenHover);
}

void SetVisibilityOnPointer::OnPointerExit(platform::events::PointerEventData&) {
    SetTargetActive(!stateWhenHover);
}

// Hides the target whatever stateWhenHover says, so a target hidden on hover does not reappear
// here.
void SetVisibilityOnPointer::OnDisable() {
    SetTargetActive(false);
}

}  // namespace tessel
