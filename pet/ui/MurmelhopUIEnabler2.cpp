/*
 * Toggles the panel by its state in the hierarchy, so one under an inactive parent counts as
 * closed.
 */
#include "pet/ui/MurmelhopUIEnabler2.h"

#include "platform/core/Entity.h"

namespace tessel {

void MurmelhopUIEnabler2::OnPointerDown(platform::events::PointerEventData&) {
    if (platform::Entity* panel = murmelhopUI.Get()) {
        panel->SetActive(!panel->ActiveInHierarchy());
    }
}

}  // namespace tessel
