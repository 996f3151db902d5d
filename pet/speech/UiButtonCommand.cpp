/*
 * Hands a command string to this device's speech processor as editor input; without a processor it
 * is dropped.
 */
#include "pet/speech/UiButtonCommand.h"

#include "pet/speech/PlayerSpeechProcessor.h"

namespace tessel {

void UiButtonCommand::ExecuteCommand(const std::string& command) {
    if (PlayerSpeechProcessor* processor = PlayerSpeechProcessor::OfThisDevice()) {
        processor->ProcessEditorInput(command);
    }
}

}  // namespace tessel
