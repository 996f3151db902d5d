/*
 * Chooses one of four sprites from the play mode and from whether the selection panel is open.
 * Nothing is polled: while enabled it listens to two events, one carrying the new mode and one the
 * panel's state. The panel's event carries no mode, so its handler asks the facade, which is
 * looked up on first use and kept.
 */
#include "pet/phone/PlayModeIndicator.h"

#include "pet/phone/PlayModeSelectionDialog.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace tessel {

PlayerFacade* PlayModeIndicator::MyPlayerFacade() {
    if (!myPlayerFacade) {
        myPlayerFacade = platform::FindFirst<PlayerFacade>();
    }
    return myPlayerFacade.Get();
}

void PlayModeIndicator::Awake() {
    ShowSprite(PlayModeNeutralSprite);
}

void PlayModeIndicator::OnEnable() {
    PlayerFacade::OnPlayModeChanged->Add(this, &PlayModeIndicator::HandlePlayModeChanged);
    PlayModeSelectionDialog::OnPlayModeSelectionDialogChanged->Add(
        this, &PlayModeIndicator::HandleSelectionDialogChanged);
}

void PlayModeIndicator::OnDisable() {
    PlayerFacade::OnPlayModeChanged->Remove(this, &PlayModeIndicator::HandlePlayModeChanged);
    PlayModeSelectionDialog::OnPlayModeSelectionDialogChanged->Remove(
        this, &PlayModeIndicator::HandleSelectionDialogChanged);
}

void PlayModeIndicator::HandlePlayModeChanged(PlayMode mode) {
    // Multiplayer shares the neutral sprite, and the selected variants are left to the panel's
    // event.
    ShowSprite(mode == PlayMode::SINGLE_PLAYER ? PlayModeSinglePlayerSprite : PlayModeNeutralSprite);
}

void PlayModeIndicator::HandleSelectionDialogChanged(bool isOpen) {
    PlayerFacade* facade = MyPlayerFacade();
    // A missing facade counts as UNKNOWN. Multiplayer matches neither branch below, so opening or
    // closing the panel then leaves the icon as it was.
    const PlayMode mode = facade ? facade->CurrentPlayMode() : PlayMode::UNKNOWN;
    if (mode == PlayMode::SINGLE_PLAYER) {
        ShowSprite(isOpen ? PlayModeSinglePlayerSelectedSprite : PlayModeSinglePlayerSprite);
    } else if (mode == PlayMode::UNKNOWN) {
        ShowSprite(isOpen ? PlayModeNeutralSelectedSprite : PlayModeNeutralSprite);
    }
}

void PlayModeIndicator::ShowSprite(const platform::ui::SpritePtr& sprite) {
    if (platform::ui::Image* image = PlayModeIndicatorImage.Get()) {
        image->SetSprite(sprite);
    }
}

}  // namespace tessel
