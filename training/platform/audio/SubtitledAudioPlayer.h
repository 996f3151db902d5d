#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"

namespace platform {
class AudioSource;
}

namespace Mindloft {

class SubtitledAudio;
namespace UI {
class TutorialSubtitles;
}

// Plays a voice clip and shows each of its subtitle lines while its time has come (game clock), then
// calls back once both the clip and the last line are over.
class SubtitledAudioPlayer : public platform::Behaviour {
public:
    using AudioCompleted = std::function<void()>;

    UI::TutorialSubtitles* _subtitles = nullptr;
    // Seconds added to every end time and to the clip length.
    float Delay = 0.0f;

    platform::AudioSource* AudioSource() const { return _audioSource; }
    void SetAudioSource(platform::AudioSource* source) { _audioSource = source; }

    void Play(SubtitledAudio* audio, AudioCompleted callback);
    // True pauses the source and the per-frame work; the game clock runs on.
    void Pause(bool pause);
    // Stops and clears everything without calling back.
    void Reset();
    bool IsPlaying() const { return _audio != nullptr; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowOrHideSubtitle(double elapsed);
    bool StillRunning(double elapsed) const;
    void End();

    platform::AudioSource* _audioSource = nullptr;
    SubtitledAudio* _audio = nullptr;
    AudioCompleted _callback;
    double _startTime = 0;
    size_t _currentSubtitle = 0;
};

}  // namespace Mindloft
