/*
 * Runs a state machine over words: a text is cut at spaces and handed piece by piece to the
 * interpreter in charge, whose answer tells whether the word was understood and which state
 * follows. State changes go through SwitchState, which stops the old interpreter, starts the new
 * one and announces the state. A play mode change and a set of bus codes lead back to Playing.
 * Switching and the reserved-word check share one list of interpreters, built at first need.
 */
#include "pet/speech/PlayerSpeechProcessor.h"

#include "pet/entry/EventTypes.h"
#include "pet/entry/ExperienceStats.h"
#include "pet/entry/IntEventData.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/speech/SpokenText.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/relay/NetworkView.h"
#include "toolkit/events/KFEventManager.h"
#include "toolkit/util/InterfaceQueries.h"

namespace tessel {
namespace {

using Kettleforge::Events::KFEventListener;
using Kettleforge::Events::KFEventManager;

// The bus codes that end marking, naming and going to a marker.
constexpr int32_t kReturnToPlayingCodes[] = {
    EventTypes::EVT_MARKER_NAME_SET,       EventTypes::EVT_MARKER_NAMING_CANCELLED,
    EventTypes::EVT_RABBIT_NAME_CANCELLED, EventTypes::EVT_RABBIT_NAME_SET,
    EventTypes::EVT_GOTO_CANCEL,           EventTypes::EVT_GOTO_SET};

std::string StateName(SpeechProcessorState state) {
    return platform::EnumToString(state);
}

}  // namespace

PlayerSpeechProcessor* PlayerSpeechProcessor::OfThisDevice() {
    std::vector<PlayerSpeechProcessor*> all = platform::FindAll<PlayerSpeechProcessor>();
    for (PlayerSpeechProcessor* processor : all) {
        // A processor with no view above it counts as this device's own; one about to be destroyed
        // is passed over.
        auto* view = processor->entity()->GetComponentInParent<platform::relay::NetworkView>();
        if (!processor->entity()->IsDestroyPending() && (!view || view->IsMine())) {
            return processor;
        }
    }
    return all.empty() ? nullptr : all.front();
}

// --- lifecycle ---

void PlayerSpeechProcessor::Start() {
    playModeListener = PlayerFacade::OnPlayModeChanged->Add(
        [this](PlayerFacade::PlayMode) { SwitchState(SpeechProcessorState::Playing); }, this);
    // currentState begins as Unknown, so this first switch is not dropped as a repeat and Playing
    // gets announced.
    SwitchState(SpeechProcessorState::Playing);
    ListenToBus(true);
}

void PlayerSpeechProcessor::OnDestroy() {
    PlayerFacade::OnPlayModeChanged->Remove(playModeListener);
    ListenToBus(false);
}

void PlayerSpeechProcessor::ListenToBus(bool listen) {
    // Keeps each code registered once, and leaves the bus untouched in OnDestroy if Start never
    // ran.
    if (listen == listeningToBus) {
        return;
    }
    listeningToBus = listen;
    auto change = listen ? &KFEventManager::StartListening : &KFEventManager::StopListening;
    for (int32_t code : kReturnToPlayingCodes) {
        change(code, KFEventListener(this, &PlayerSpeechProcessor::HandleReturnToPlaying));
    }
}

void PlayerSpeechProcessor::HandleReturnToPlaying(const KFEventData&) {
    // Must be tested before the switch, which overwrites currentState.
    if (currentState == SpeechProcessorState::Wayfinding) {
        ExperienceStats::Report(kGotoCancelledEvent);
    }
    SwitchState(SpeechProcessorState::Playing);
}

// --- the interpreters ---

// A second interpreter for a state is a scene error: it is named and left out, the first serves.
void PlayerSpeechProcessor::BuildMapOnFirstUse() {
    if (mapBuilt) {
        return;
    }
    // The search runs once: interpreters added later are not found, and an entry keeps the state
    // its interpreter gave here even if that changes afterwards.
    mapBuilt = true;
    for (ISpeechInterpreter* interpreter :
         Kettleforge::GetInterfacesInChildren<ISpeechInterpreter>(entity())) {
        auto* component = dynamic_cast<platform::Component*>(interpreter);
        const SpeechProcessorState state = interpreter->AssociatedState();
        if (const ISpeechInterpreter* first = InterpreterFor(state)) {
            auto* firstComponent = dynamic_cast<const platform::Component*>(first);
            platform::Log::Error(
                "Two speech interpreters for the state " + StateName(state) + ": " +
                (firstComponent ? firstComponent->entity()->Name() : std::string("?")) + " serves it, " +
                (component ? component->entity()->Name() : std::string("?")) + " is left out");
            continue;
        }
        processors.push_back({state, platform::Ref<platform::Component>(component), interpreter});
    }
}

ISpeechInterpreter* PlayerSpeechProcessor::InterpreterFor(SpeechProcessorState state) {
    for (const Entry& entry : processors) {
        // The Ref guards the raw pointer beside it: the interpreter is handed out only while its
        // component is still there.
        if (entry.state == state && entry.component) {
            return entry.interpreter;
        }
    }
    return nullptr;
}

ISpeechInterpreter* PlayerSpeechProcessor::CurrentInterpreter() {
    return currentComponent ? currentProcessor : nullptr;
}

void PlayerSpeechProcessor::SwitchState(SpeechProcessorState newState) {
    if (newState == currentState) {
        return;
    }
    BuildMapOnFirstUse();
    if (ISpeechInterpreter* current = CurrentInterpreter()) {
        current->ProcessingStopped();
    }
    currentState = newState;
    // If no interpreter serves newState, the previous one stays in charge: it has been told to
    // stop, yet still receives words until a state with an interpreter is entered.
    if (ISpeechInterpreter* next = InterpreterFor(newState)) {
        currentProcessor = next;
        currentComponent = dynamic_cast<platform::Component*>(next);
        next->ProcessingStarted();
    }
    // Sent last, so a listener that asks for CurrentState() gets the new state, with its
    // interpreter already started.
    IntEventData changed(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED, this,
                         static_cast<int32_t>(newState));
    KFEventManager::TriggerEvent(changed);
}

bool PlayerSpeechProcessor::IsReserved(const std::string& word, const std::string& lastTwoWords) {
    BuildMapOnFirstUse();
    // Asks the interpreters of all states, not just the current one; this is how naming can refuse
    // a word that is a command in Playing.
    for (const Entry& entry : processors) {
        if (entry.component && entry.interpreter->IsReserverd(word, lastTwoWords)) {
            return true;
        }
    }
    return false;
}

// --- words ---

bool PlayerSpeechProcessor::ProcessSpeech(const std::string& lastWord, const std::string& lastTwoWords) {
    ISpeechInterpreter* current = CurrentInterpreter();
    if (!current) {
        platform::Log::Error(kNoProcessorText);
        return false;
    }
    const SpeechProcessorResult result = current->ProcessSpeech(lastWord, lastTwoWords);
    if (!result.Success) {
        return false;
    }
    // Applied after the interpreter has returned, so this switch does not stop it in the middle of
    // its own call.
    if (result.NextState != SpeechProcessorState::Unknown) {
        SwitchState(result.NextState);
    }
    return true;
}

void PlayerSpeechProcessor::ProcessEditorInput(const std::string& inputString) {
    StartRoutine(ProcessText(inputString));
}

// Takes the text by value: the routine goes on after ProcessEditorInput has returned, when a
// reference to the caller's string could dangle.
platform::Routine PlayerSpeechProcessor::ProcessText(std::string inputString) {
    const std::vector<std::string> pieces = SpokenText::SplitAtSpaces(inputString);
    bool understood = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The right side of |= runs every time, so words after an understood one are still
        // processed, by whichever interpreter is then current.
        understood |= ProcessSpeech(pieces[i], SpokenText::LastTwoWords(pieces, i));
        // Also waits after the last piece: three pieces go out at 0, 0.5 and 1.0 s, and the check
        // below follows at 1.5 s.
        co_await platform::WaitForSeconds(kSecondsBetweenWords);
    }
    if (!understood) {
        QuibblyRabbit::QuorvelIfMine();
    }
}

}  // namespace tessel
