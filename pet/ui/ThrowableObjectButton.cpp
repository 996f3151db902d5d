/*
 * Tints one button's icon by two facts about its kind: how many are in the world and whether one
 * waits in the launch pad. Enabling reads both from the facade, and three static events keep them
 * current until the button is disabled. Each path ends in UpdateAvailability, which chooses the
 * tint.
 */
#include "pet/ui/ThrowableObjectButton.h"

#include "pet/entry/PlayerFacade.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace tessel {

// Searches again on each call until a facade is found, so one that appears late is picked up at a
// later enable.
PlayerFacade* ThrowableObjectButton::MyPlayerFacade() {
    if (!myPlayerFacade) {
        myPlayerFacade = platform::FindFirst<PlayerFacade>();
    }
    return myPlayerFacade.Get();
}

void ThrowableObjectButton::Awake() {
    TintIcon(AvailableIconColor);
    Listen(true);
}

void ThrowableObjectButton::Start() {
    SetInteractable(true);
}

// Listening only while enabled, and reading the count again when enabled, means a button that was
// hidden for a while never shows what it was before.
void ThrowableObjectButton::OnEnable() {
    Listen(true);
    // Without a facade the last known count and pad state are kept, and the tint is worked out
    // from those.
    if (PlayerFacade* facade = MyPlayerFacade()) {
        currentCountInWorld = facade->GetCurrentThrowableCount(ButtonType);
        isInLaunchpad = facade->objectInLaunchpad == ButtonType;
    }
    UpdateAvailability();
}

void ThrowableObjectButton::OnDisable() {
    Listen(false);
}

// The flag makes repeated calls harmless: Awake and OnEnable both ask to listen, yet each handler
// is added once and removed once.
void ThrowableObjectButton::Listen(bool listen) {
    if (listen == listening) {
        return;
    }
    listening = listen;
    if (listen) {
        PlayerFacade::OnThrowableCountChanged->Add(this, &ThrowableObjectButton::HandleCountChanged);
        PlayerFacade::OnThrowableQueued->Add(this, &ThrowableObjectButton::HandleQueued);
        PlayerFacade::OnThrowableDequeued->Add(this, &ThrowableObjectButton::HandleDequeued);
    } else {
        PlayerFacade::OnThrowableCountChanged->Remove(this, &ThrowableObjectButton::HandleCountChanged);
        PlayerFacade::OnThrowableQueued->Remove(this, &ThrowableObjectButton::HandleQueued);
        PlayerFacade::OnThrowableDequeued->Remove(this, &ThrowableObjectButton::HandleDequeued);
    }
}

void ThrowableObjectButton::HandleCountChanged(ObjectType type, int32_t count) {
    if (type == ButtonType) {
        currentCountInWorld = count;
    }
    UpdateAvailability();
}

void ThrowableObjectButton::HandleQueued(ObjectType type, int32_t) {
    if (type == ButtonType) {
        isInLaunchpad = true;
    }
    UpdateAvailability();
}

void ThrowableObjectButton::HandleDequeued(ObjectType type, int32_t) {
    if (type == ButtonType) {
        isInLaunchpad = false;
    }
    UpdateAvailability();
}

// With a limit of 1, a count of 0 leaves 1 > 0 and the kind is available; a count of 1 leaves 0
// and it is not. Waiting in the pad rules it out whatever the count.
bool ThrowableObjectButton::IsAvailable() const {
    return MaxAllowedAtOnce - currentCountInWorld > 0 && !isInLaunchpad;
}

// Being unavailable changes the tint alone and leaves the button's interactable state as it was.
void ThrowableObjectButton::UpdateAvailability() {
    if (!IsAvailable()) {
        TintIcon(UnavailableIconColor);
        return;
    }
    TintIcon(AvailableIconColor);
    if (platform::ui::Button* button = MyButton()) {
        button->SetInteractable(true);
    }
}

// The base class goes first, so that on switching on, the availability tint is the last one
// applied. On switching off, the base class's tint stays.
void ThrowableObjectButton::SetInteractable(bool interactable) {
    ButtonInteractableController::SetInteractable(interactable);
    if (interactable) {
        UpdateAvailability();
    }
}

}  // namespace tessel
