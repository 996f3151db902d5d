/*
 * Drives a tutorial panel's quit prompt, next button and notification strip, skipping parts that
 * are not assigned.
 */
#include "home/tutorials/TutorialTourPanel.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

void TutorialTourPanel::PromptToQuitTutorial(bool shouldPrompt) {
    if (!m_QuitPromptPanel) {
        return;
    }
    // Input switches at once while the opacity takes half a second, so a closing prompt stops
    // taking clicks while still visible.
    m_QuitPromptPanel->SetInteractable(shouldPrompt);
    m_QuitPromptPanel->SetBlocksRaycasts(shouldPrompt);
    platform::Tweens::Fade(m_QuitPromptPanel.Get(), shouldPrompt ? 1.0f : 0.0f, kPromptFadeSeconds);
}

void TutorialTourPanel::DisableNextButton(bool disabled) {
    if (nextButton) {
        nextButton->SetInteractable(!disabled);
    }
    if (buttonImage) {
        buttonImage->SetSprite(disabled ? denyImage : nextImage);
    }
}

void TutorialTourPanel::FlashNotification(const std::string& message) {
    if (!notificationPanel || !notificationText) {
        return;
    }
    // An earlier fade would otherwise cut the new message short: flashed at 0 s, it starts fading
    // at 2 s, only one second into a message flashed at 1 s.
    platform::Tweens::Kill(static_cast<const platform::Object*>(notificationPanel.Get()));
    notificationText->SetText(message);
    notificationPanel->SetAlpha(1.0f);
    platform::Tweens::Fade(notificationPanel.Get(), 0.0f, kFlashFadeSeconds).SetDelay(kFlashHoldSeconds);
}

}  // namespace tessel
