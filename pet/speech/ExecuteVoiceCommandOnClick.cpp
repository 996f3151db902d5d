/*
 * Feeds the clicked object's name as a text to this device's speech processor, then toggles the
 * list; either step is skipped when its target is absent.
 */
#include "pet/speech/ExecuteVoiceCommandOnClick.h"

#include "pet/speech/PlayerSpeechProcessor.h"
#include "pet/ui/HideDropdownButton.h"
#include "platform/core/Entity.h"

namespace tessel {

void ExecuteVoiceCommandOnClick::OnPointerClick(platform::events::PointerEventData&) {
    if (PlayerSpeechProcessor* processor = PlayerSpeechProcessor::OfThisDevice()) {
        processor->ProcessEditorInput(entity()->Name());
    }
    if (HideDropdownButton* hide = hideButton.Get()) {
        hide->ToggleVisibility();
    }
}

}  // namespace tessel
