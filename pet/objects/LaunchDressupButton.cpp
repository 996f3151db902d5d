/*
 * Raises the event that requests a dress-up session, passing itself along; listeners do the rest.
 */
#include "pet/objects/LaunchDressupButton.h"

#include "pet/entry/EventTypes.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {

void LaunchDressupButton::LaunchDressup() {
    Kettleforge::Events::KFEventManager::TriggerEvent(
        KFEventData(EventTypes::EVT_DRESSUP_SESSION_REQUESTED, this));
}

}  // namespace tessel
