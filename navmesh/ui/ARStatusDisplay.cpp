/*
 * Keeps a text label in step with the localisation state, read from the facade on enable and at
 * each event.
 */
#include "navmesh/ui/ARStatusDisplay.h"

namespace Brightwarp::UI {

void ARStatusDisplay::OnEnable() {
    ARCloudFacade::OnLocalizationEvent->Add(this, &ARStatusDisplay::HandleLocalizationEvent);
    // Events report only later changes, so the state already reached is shown now.
    UpdateDisplay(ARCloudFacade::Instance()->LocalizeState());
}

void ARStatusDisplay::OnDisable() {
    ARCloudFacade::OnLocalizationEvent->Remove(this, &ARStatusDisplay::HandleLocalizationEvent);
}

void ARStatusDisplay::HandleLocalizationEvent(ARCloudFacade::LocalizationEvent) {
    // The event's own value is ignored; the state is read afresh.
    UpdateDisplay(ARCloudFacade::Instance()->LocalizeState());
}

void ARStatusDisplay::UpdateDisplay(ARCloudFacade::LocalizationState newState) {
    for (const StateToDisplayString& entry : DisplayLookup) {
        if (entry.state == newState) {
            if (Display) {
                Display->SetText(entry.displayString);
            }
            return;
        }
    }
}

}  // namespace Brightwarp::UI
