#pragma once

#include <string>
#include <vector>

#include "pet/speech/ISpeechInterpreter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace tessel {

class KFEventData;

// Where everything the player says, types or taps as a command arrives: a small state machine
// whose interpreters (components on this object and below, one per state) give each word its
// meaning. Every switch of state is announced on the event bus.
class PlayerSpeechProcessor : public platform::Behaviour {
public:
    static constexpr const char* kNoProcessorText = "No processor for current state - nothing to do!";
    static constexpr const char* kGotoCancelledEvent = "Go to Navigation Marker Cancelled";
    static constexpr float kSecondsBetweenWords = 0.5f;

    // Hands one word to the current interpreter and applies its answer; true when understood.
    bool ProcessSpeech(const std::string& lastWord, const std::string& lastTwoWords);
    // Feeds a whole text word by word, half a second apart; returns at once.
    void ProcessEditorInput(const std::string& inputString);
    // Whether any interpreter claims the word as a command word.
    bool IsReserved(const std::string& word, const std::string& lastTwoWords);
    void SwitchState(SpeechProcessorState newState);
    SpeechProcessorState CurrentState() const { return currentState; }

    // The processor of this device's own experience (a peer's copy of the experience carries one
    // too), or the first in the scene when none is anybody's; null when there is none.
    static PlayerSpeechProcessor* OfThisDevice();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Entry {
        SpeechProcessorState state;
        platform::Ref<platform::Component> component;
        ISpeechInterpreter* interpreter;
    };

    void BuildMapOnFirstUse();
    ISpeechInterpreter* InterpreterFor(SpeechProcessorState state);
    ISpeechInterpreter* CurrentInterpreter();
    platform::Routine ProcessText(std::string inputString);
    void HandleReturnToPlaying(const KFEventData& payload);
    void ListenToBus(bool listen);

    SpeechProcessorState currentState = SpeechProcessorState::Unknown;
    platform::Ref<platform::Component> currentComponent;
    ISpeechInterpreter* currentProcessor = nullptr;
    // In the order the scene lists the interpreters.
    std::vector<Entry> processors;
    bool mapBuilt = false;
    bool listeningToBus = false;
    platform::EventToken playModeListener = 0;
};

}  // namespace tessel
