/*
 * Runs a voice clip and its subtitle lines against the game clock, not against the source's
 * playback position. Play stamps the start time, and Update turns the clock into elapsed seconds,
 * moves the current line on and checks whether clip or line still runs; when neither does, End
 * clears the state and calls back. A null _audio marks the player as idle. The pointer is a raw
 * one, so the audio object must outlive its playback.
 */
#include "training/platform/audio/SubtitledAudioPlayer.h"

#include <chrono>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "training/platform/audio/SubtitledAudio.h"
#include "training/platform/audio/TutorialSubtitles.h"

namespace Mindloft {
namespace {

double Seconds(SubtitledAudio::TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

}  // namespace

void SubtitledAudioPlayer::Awake() {
    _audioSource = GetComponent<platform::AudioSource>();
}

void SubtitledAudioPlayer::Play(SubtitledAudio* audio, AudioCompleted callback) {
    _startTime = platform::Time::Now();
    _audio = audio;
    _callback = std::move(callback);
    // A line that cuts another short starts from its own first subtitle, with the other's words gone.
    _currentSubtitle = 0;
    if (_subtitles && _subtitles->Shown()) {
        _subtitles->SetText(std::string());
        _subtitles->Enable(false);
    }
    if (_audio) {
        _audio->Load();
    }
    // With no clip the callback runs before Play returns, even if there are subtitles to show.
    if (!_audio || !_audio->AudioClip) {
        End();
        return;
    }
    if (_audioSource) {
        _audioSource->clip = _audio->AudioClip;
        _audioSource->loop = false;
        _audioSource->Play();
    }
}

void SubtitledAudioPlayer::Pause(bool pause) {
    if (_audioSource) {
        if (pause) {
            _audioSource->Pause();
        } else if (_audioSource->IsPaused()) {
            _audioSource->UnPause();
        } else {
            _audioSource->Play();
        }
    }
    SetEnabled(!pause);
}

void SubtitledAudioPlayer::Reset() {
    if (_audioSource) {
        if (_audioSource->IsPlaying()) {
            _audioSource->Stop();
        }
        _audioSource->clip = nullptr;
    }
    _audio = nullptr;
    _callback = nullptr;
    _startTime = platform::Time::Now();
    _currentSubtitle = 0;
    if (_subtitles) {
        _subtitles->SetText(std::string());
        _subtitles->Enable(false);
    }
    // A reset after Pause(true) has to turn Update back on, or the next Play would get no
    // per-frame work.
    SetEnabled(true);
}

void SubtitledAudioPlayer::Update() {
    if (!_audio) {
        return;
    }
    const double elapsed = platform::Time::Now() - _startTime;
    ShowOrHideSubtitle(elapsed);
    if (!StillRunning(elapsed)) {
        End();
    }
}

void SubtitledAudioPlayer::ShowOrHideSubtitle(double elapsed) {
    const auto& subtitles = _audio->Subtitles;
    if (!subtitles || _currentSubtitle >= subtitles->size()) {
        return;
    }
    const SubtitledAudio::Subtitle& subtitle = (*subtitles)[_currentSubtitle];
    const double end = Seconds(subtitle.TimeEnd) + Delay;
    if (Seconds(subtitle.TimeStart) <= elapsed && elapsed < end) {
        // Text in the label means the line is already up, so it isn't set again in each frame.
        if (_subtitles && _subtitles->Text().empty()) {
            _subtitles->SetText(subtitle.Text.value_or(std::string()));
            _subtitles->Enable(true);
        }
    } else if (elapsed > end) {
        if (_subtitles) {
            _subtitles->SetText(std::string());
            _subtitles->Enable(false);
        }
        // The index stops at the last line, because StillRunning reads that line's end time after
        // the clip is over.
        if (_currentSubtitle + 1 < subtitles->size()) {
            ++_currentSubtitle;
        }
    }
}

bool SubtitledAudioPlayer::StillRunning(double elapsed) const {
    if (_audio->AudioClip && elapsed < _audio->AudioClip->Length() + Delay) {
        return true;
    }
    const auto& subtitles = _audio->Subtitles;
    return subtitles && _currentSubtitle < subtitles->size() &&
           elapsed < Seconds((*subtitles)[_currentSubtitle].TimeEnd) + Delay;
}

void SubtitledAudioPlayer::End() {
    // Reset drops _callback, so it is moved out first; calling it last lets it start a new Play
    // without that being wiped.
    AudioCompleted callback = std::move(_callback);
    Reset();
    if (callback) {
        callback();
    }
}

}  // namespace Mindloft
