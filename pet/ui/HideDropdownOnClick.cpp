/*
 * Forwards a pointer click to the HideDropdownButton it targets, and does nothing without one.
 */
#include "pet/ui/HideDropdownOnClick.h"

#include "pet/ui/HideDropdownButton.h"

namespace tessel {

void HideDropdownOnClick::OnPointerClick(platform::events::PointerEventData&) {
    if (HideDropdownButton* closer = target.Get()) {
        closer->ToggleVisibility();
    }
}

}  // namespace tessel
