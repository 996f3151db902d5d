#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "training/minigames/kit/TutorialAudioType.h"
#include "training/platform/audio/SubtitledAudio.h"

namespace Mindloft::MiniGames {

// One step of a tutorial: instructions played when it starts and answers to what the player does.
struct TutorialStep {
    // After its last instruction the tutorial goes on by itself.
    bool _skipAutomatically = true;
    // Seconds before the instructions start; 0 or less starts them at once.
    float _initialDelay = 1.0f;
    std::vector<SubtitledAudio> _instructions;
    std::vector<SubtitledAudio> _successMessages;
    std::vector<SubtitledAudio> _errorMessages;
    std::vector<SubtitledAudio> _idleMessages;
    // Run-time: all instructions played / the player's action succeeded.
    bool IsReady = false;
    bool IsCompleted = false;
    // The step's 1-based number minus 1.
    int32_t _index = 0;

    TutorialStep() = default;
    explicit TutorialStep(int32_t number) : _index(number - 1) {}

    // +1 when the other step's index is lower, else −1 (never 0): a sort keeps ascending numbers.
    int32_t CompareTo(const TutorialStep& other) const { return other._index < _index ? 1 : -1; }

    void AddAudio(TutorialAudioType type, int32_t index, std::string path);
    void AddSubtitle(TutorialAudioType type, int32_t index, std::string path);
    // The line at that index of the kind's list (appended when the index is not below its length); none
    // for a kind without a list. Success and error lines make the step wait for the player.
    SubtitledAudio* GetSubtitledAudio(TutorialAudioType type, int32_t index);

    // False (with `error` set) for a value of the wrong shape.
    static bool FromJson(const platform::json::Json& value, TutorialStep& step, std::string& error);

private:
    std::vector<SubtitledAudio>* ListOf(TutorialAudioType type);
};

}  // namespace Mindloft::MiniGames
