/*
 * Turns words heard while naming into proposals: a word must pass the processor's reserved-word
 * check and differ from the last accepted one before it goes out on the bus. The answer leaves
 * NextState at Unknown, so naming goes on until something else ends it.
 */
#include "pet/speech/NamerSpeechProcessor.h"

#include "pet/entry/EventTypes.h"
#include "pet/entry/NameChangedEventData.h"
#include "pet/speech/PlayerSpeechProcessor.h"
#include "platform/core/Entity.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {

// The processor this interpreter serves, else the device's own.
PlayerSpeechProcessor* NamerSpeechProcessor::SpeechProcessor() {
    if (!myPlayerSpeechProcessor) {
        PlayerSpeechProcessor* above = entity()->GetComponentInParent<PlayerSpeechProcessor>();
        myPlayerSpeechProcessor = above ? above : PlayerSpeechProcessor::OfThisDevice();
    }
    return myPlayerSpeechProcessor.Get();
}

SpeechProcessorResult NamerSpeechProcessor::ProcessSpeech(const std::string& word,
                                                          const std::string& lastTwoWords) {
    SpeechProcessorResult result;
    PlayerSpeechProcessor* processor = SpeechProcessor();
    // Comes before lastWord changes, so a command in between leaves it alone: clover, hop, clover
    // proposes clover once if hop is reserved.
    if (processor && processor->IsReserved(word, lastTwoWords)) {
        return result;
    }
    if (word == lastWord) {
        return result;
    }
    lastWord = word;
    result.Success = true;
    if (!nameEventData) {
        nameEventData = std::make_unique<NameChangedEventData>(EventTypes::EVT_NAME_SELECTION_CHANGED, this,
                                                               std::string());
    }
    // The same event object serves every proposal; the next word overwrites this Value.
    nameEventData->Value = word;
    Kettleforge::Events::KFEventManager::TriggerEvent(*nameEventData);
    return result;
}

}  // namespace tessel
