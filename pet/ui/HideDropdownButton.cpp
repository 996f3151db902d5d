/*
 * Swaps the dropdown for its see-all button in one call; either reference may be empty, and the
 * other is still handled.
 */
#include "pet/ui/HideDropdownButton.h"

#include "platform/core/Entity.h"

namespace tessel {

void HideDropdownButton::ToggleVisibility() {
    if (platform::Entity* button = seeAllButton.Get()) {
        button->SetActive(true);
    }
    if (platform::Entity* list = dropdown.Get()) {
        list->SetActive(false);
    }
}

}  // namespace tessel
