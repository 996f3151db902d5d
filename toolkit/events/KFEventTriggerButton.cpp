#include "toolkit/events/KFEventTriggerButton.h"

#include "platform/core/Entity.h"
#include "toolkit/events/KFEventManager.h"
#include "toolkit/ui/InterfaceSeams.h"
#include "toolkit/util/InterfaceQueries.h"

namespace tessel {

void KFEventTriggerButton::Start() {
    if (auto* button = Kettleforge::GetInterface<Kettleforge::UI::IButtonClicks>(entity())) {
        button->Clicked().Add([this] { OnClick(); }, this);
    }
}

void KFEventTriggerButton::OnClick() {
    KFEventData payload(EventToTrigger, this);
    Kettleforge::Events::KFEventManager::TriggerEvent(payload);
}

}  // namespace tessel
