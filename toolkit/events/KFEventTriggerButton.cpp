/*
 * Subscribes to the button on the same entity at start and turns each click into a bus event with
 * this component in its payload; without a button, nothing is subscribed.
 */
#include "toolkit/events/KFEventTriggerButton.h"

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {

void KFEventTriggerButton::Start() {
    if (auto* button = GetComponent<platform::ui::Button>()) {
        button->onClick.Add([this] { OnClick(); }, this);
    }
}

void KFEventTriggerButton::OnClick() {
    // The code is read at click time, so a changed value applies from the next click.
    KFEventData payload(EventToTrigger, this);
    Kettleforge::Events::KFEventManager::TriggerEvent(payload);
}

}  // namespace tessel
