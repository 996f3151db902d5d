/*
 * Forwards pointer events to the tab group, which holds the selection and sets the materials.
 * Start subscribes the button because the group resets only buttons in its list; without a group
 * the handlers do nothing.
 */
#include "braingames/frame/ui/TabButton.h"

#include "braingames/frame/ui/TabGroup.h"

namespace tessel {

void TabButton::Start() {
    if (tabGroup) {
        tabGroup->Subscribe(this);
    }
}

void TabButton::OnPointerEnter(platform::events::PointerEventData&) {
    if (tabGroup) {
        tabGroup->OnTabEnter(this);
    }
}

void TabButton::OnPointerExit(platform::events::PointerEventData&) {
    if (tabGroup) {
        tabGroup->OnTabExit(this);
    }
}

void TabButton::OnPointerClick(platform::events::PointerEventData&) {
    if (tabGroup) {
        tabGroup->OnTabSelected(this);
    }
}

}  // namespace tessel
