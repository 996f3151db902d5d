#pragma once

#include <memory>
#include <string>

#include "pet/entry/NameChangedEventData.h"
#include "pet/speech/ISpeechInterpreter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

class PlayerSpeechProcessor;

// While the rabbit is being named, every new word the player says is proposed as its name on the
// event bus; command words never become names.
class NamerSpeechProcessor : public platform::Behaviour, public ISpeechInterpreter {
public:
    SpeechProcessorState associatedState = SpeechProcessorState::Naming;

    void ProcessingStarted() override { lastWord.clear(); }
    SpeechProcessorResult ProcessSpeech(const std::string& word, const std::string& lastTwoWords) override;
    void ProcessingStopped() override {}
    SpeechProcessorState AssociatedState() const override { return associatedState; }
    bool IsReserverd(const std::string&, const std::string&) override { return false; }

    const std::string& LastWord() const { return lastWord; }

private:
    PlayerSpeechProcessor* SpeechProcessor();

    std::string lastWord;
    platform::Ref<PlayerSpeechProcessor> myPlayerSpeechProcessor;
    std::unique_ptr<NameChangedEventData> nameEventData;
};

}  // namespace tessel
