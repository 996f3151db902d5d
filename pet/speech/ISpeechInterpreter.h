#pragma once

#include <cstdint>
#include <string>

#include "platform/text/EnumNames.h"

namespace tessel {

// What spoken words mean at the moment.
enum class SpeechProcessorState : int32_t {
    Playing = 0,
    Marking = 1,
    Naming = 2,
    Wayfinding = 3,
    // No state; as an interpreter's answer: stay in the current state.
    Unknown = 255,
};

// An interpreter's answer for one word.
struct SpeechProcessorResult {
    SpeechProcessorState NextState = SpeechProcessorState::Unknown;
    bool Success = false;
};

// Gives words their meaning in one state of the speech processor.
class ISpeechInterpreter {
public:
    virtual ~ISpeechInterpreter() = default;
    virtual void ProcessingStarted() = 0;
    virtual SpeechProcessorResult ProcessSpeech(const std::string& lastWord,
                                                const std::string& lastTwoWords) = 0;
    virtual void ProcessingStopped() = 0;
    virtual SpeechProcessorState AssociatedState() const = 0;
    // Whether the word or phrase is one of this interpreter's command words.
    virtual bool IsReserverd(const std::string& lastWord, const std::string& lastTwoWords) = 0;
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::SpeechProcessorState> {
    using State = tessel::SpeechProcessorState;
    static constexpr platform::EnumEntry<State> entries[] = {{State::Playing, "Playing"},
                                                             {State::Marking, "Marking"},
                                                             {State::Naming, "Naming"},
                                                             {State::Wayfinding, "Wayfinding"},
                                                             {State::Unknown, "Unknown"}};
};
