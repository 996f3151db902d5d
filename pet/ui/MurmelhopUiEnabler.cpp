/*
 * Tracks whether the pointer is on this element and, when button one is released while it is
 * elsewhere, deactivates the parent entity.
 */
#include "pet/ui/MurmelhopUiEnabler.h"

#include "app/input/UserInputController.h"
#include "platform/core/Entity.h"

namespace tessel {

void MurmelhopUiEnabler::OnPointerEnter(platform::events::PointerEventData&) {
    _OnUi = true;
}

void MurmelhopUiEnabler::OnPointerExit(platform::events::PointerEventData&) {
    _OnUi = false;
}

// Forgets the pointer, so a stale true cannot block closing after the next enable.
void MurmelhopUiEnabler::OnDisable() {
    _OnUi = false;
}

void MurmelhopUiEnabler::Update() {
    if (!*UserInputController::ButtonOneUp || _OnUi) {
        return;
    }
    if (platform::Entity* panel = entity()->Parent()) {
        panel->SetActive(false);
    }
}

}  // namespace tessel
