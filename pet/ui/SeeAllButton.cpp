/*
 * Shows the target list if it is still there, and hides the button either way.
 */
#include "pet/ui/SeeAllButton.h"

#include "platform/core/Entity.h"

namespace tessel {

void SeeAllButton::ToggleVisibility() {
    if (platform::Entity* list = target.Get()) {
        list->SetActive(true);
    }
    entity()->SetActive(false);
}

}  // namespace tessel
