#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "training/minigames/kit/TutorialAudioType.h"
#include "training/platform/audio/SubtitledAudio.h"

namespace Mindloft::MiniGames {

// A message of a tutorial that a game plays when something happens.
struct TutorialTriggerMessage {
    // Carried for the games; the tutorial controller does not consult them.
    bool _canBeInterrupted = true;
    bool _canInterruptStep = false;
    // May be played again after its first playing.
    bool _shouldRepeat = false;
    std::vector<SubtitledAudio> _instructions;
    // Run-time: all instructions played once.
    bool IsCompleted = false;
    // The message's 1-based number minus 1.
    int32_t _index = 0;

    TutorialTriggerMessage() = default;
    explicit TutorialTriggerMessage(int32_t number) : _index(number - 1) {}

    bool CanBeInterrupted() const { return _canBeInterrupted; }
    bool CanInterruptStep() const { return _canInterruptStep; }

    void AddAudio(TutorialAudioType type, int32_t index, std::string path);
    void AddSubtitle(TutorialAudioType type, int32_t index, std::string path);
    // Only Trigger addresses the instructions (appending when the index is not below their length);
    // other kinds give none.
    SubtitledAudio* GetSubtitledAudio(TutorialAudioType type, int32_t index);

    static bool FromJson(const platform::json::Json& value, TutorialTriggerMessage& message,
                         std::string& error);
};

}  // namespace Mindloft::MiniGames
