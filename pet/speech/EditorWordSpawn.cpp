/*
 * Hands a typed word to this device's speech processor, if there is one, and then to the
 * listeners, who are told either way.
 */
#include "pet/speech/EditorWordSpawn.h"

#include "pet/speech/PlayerSpeechProcessor.h"

namespace tessel {

void EditorWordSpawn::SpawnWord(const std::string& wordToSpawn) {
    if (PlayerSpeechProcessor* processor = PlayerSpeechProcessor::OfThisDevice()) {
        processor->ProcessEditorInput(wordToSpawn);
    }
    if (OnWordAddedInEditor->Count() > 0) {
        OnWordAddedInEditor->Invoke(wordToSpawn);
    }
}

}  // namespace tessel
