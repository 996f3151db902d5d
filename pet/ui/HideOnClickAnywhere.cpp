/*
 * Ties the see-all button to this component's enabled state and closes the target on a released
 * click. When the component sits on the target itself, closing it disables the component, and
 * OnDisable brings the button back.
 */
#include "pet/ui/HideOnClickAnywhere.h"

#include "app/input/UserInputController.h"
#include "platform/core/Entity.h"
#include "platform/events/EventSystem.h"
#include "platform/headset/HeadsetRuntime.h"

namespace tessel {

void HideOnClickAnywhere::Show() {
    if (platform::Entity* list = target.Get()) {
        list->SetActive(true);
    }
}

void HideOnClickAnywhere::OnEnable() {
    SetSeeAllButtonActive(false);
}

void HideOnClickAnywhere::OnDisable() {
    SetSeeAllButtonActive(true);
}

void HideOnClickAnywhere::SetSeeAllButtonActive(bool active) {
    if (platform::Entity* button = seeAllButton.Get()) {
        button->SetActive(active);
    }
}

// True when either input source, the controller's button or the mouse's, reports a release.
bool HideOnClickAnywhere::ClickReleased() {
    return *UserInputController::ButtonOneUp || platform::HeadsetRuntime::Current().GetMouseButtonUp(0);
}

void HideOnClickAnywhere::Update() {
    if (!ClickReleased()) {
        return;
    }
    platform::events::EventSystem* events = platform::events::EventSystem::Current();
    platform::Entity* selected = nullptr;
    if (events) {
        events->UpdateModules();
        selected = events->CurrentSelectedGameObject();
    }
    // The help button is recognised by its entity name, so renaming it would make it close the
    // dropdown. No selection, or no event system, counts as a click elsewhere.
    if (!selected || selected->Name() != kKeepsOpenName) {
        if (platform::Entity* list = target.Get()) {
            list->SetActive(false);
        }
    }
}

}  // namespace tessel
