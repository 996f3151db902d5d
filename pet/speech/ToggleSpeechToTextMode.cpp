/*
 * Changes the talk mode by stopping the listener being left, then swapping the buttons, then
 * swapping which listener is enabled; a null reference is skipped.
 */
#include "pet/speech/ToggleSpeechToTextMode.h"

#include "pet/speech/PushToTalk.h"
#include "pet/speech/ToggleToTalk.h"
#include "platform/core/Entity.h"

namespace tessel {

void ToggleSpeechToTextMode::PushToTalk(bool usePushToTalk) {
    tessel::PushToTalk* hold = PushToTalkMode.Get();
    ToggleToTalk* toggle = ToggleToTalkMode.Get();
    // The stop comes first, so the old listener ends its recording while its button and component
    // are still on.
    if (usePushToTalk) {
        if (toggle) {
            toggle->StopRecording();
        }
    } else if (hold) {
        hold->RecordButtonUp();
    }
    if (platform::Entity* button = PushToTalkButton.Get()) {
        button->SetActive(usePushToTalk);
    }
    if (platform::Entity* button = ToggleToTalkButton.Get()) {
        button->SetActive(!usePushToTalk);
    }
    if (hold) {
        hold->SetEnabled(usePushToTalk);
    }
    if (toggle) {
        toggle->SetEnabled(!usePushToTalk);
    }
}

}  // namespace tessel
