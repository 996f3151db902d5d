/*
 * Passes a click on to the photo wall's HidePhoto, and does nothing while there is no wall
 * instance.
 */
#include "content/portal/HideOnClick.h"

#include "content/portal/FamilyPhotosController.h"

namespace tessel {

void HideOnClick::OnPointerClick(platform::events::PointerEventData& eventData) {
    (void)eventData;
    if (FamilyPhotosController* wall = FamilyPhotosController::Instance()) {
        wall->HidePhoto(true);
    }
}

}  // namespace tessel
