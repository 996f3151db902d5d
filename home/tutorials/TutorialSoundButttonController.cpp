/*
 * Toggles the tutorials' sound from either of two paired buttons, giving both the same state
 * before the singleton applies the mute.
 */
#include "home/tutorials/TutorialSoundButttonController.h"

#include "home/tutorials/TutorialSingleton.h"
#include "platform/ui/Image.h"

namespace tessel {

void TutorialSoundButttonController::Awake() {
    RefreshIcon();
}

void TutorialSoundButttonController::OnPointerDown(platform::events::PointerEventData& eventData) {
    (void)eventData;
    if (TutorialSoundButttonController* other = otherAudioButton.Get()) {
        // Uses this button's old value, so it must precede the flip below; a pair that disagreed
        // agrees again after one click.
        other->isSoundActive = !isSoundActive;
        other->RefreshIcon();
    }
    isSoundActive = !isSoundActive;
    RefreshIcon();
    if (TutorialSingleton* tutorials = TutorialSingleton::Instance()) {
        tutorials->MuteAudio(isSoundActive);
    }
}

void TutorialSoundButttonController::RefreshIcon() {
    if (SoundIcon) {
        SoundIcon->SetSprite(isSoundActive ? SoundOn : SoundOff);
    }
}

}  // namespace tessel
