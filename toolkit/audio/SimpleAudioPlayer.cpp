/*
 * Runs one audio source through timed routines. _Play, _Stop and _SetVolume prepare shared fields
 * such as the fade lengths and the target volume, then start a routine that reads them again at
 * each step, so a later call can steer a ramp already under way. The three routines also share one
 * start time. A play ends with the player going back to the pool, or with _Play again when it
 * repeats until stopped; a looping clip waits for a stop.
 */
#include "toolkit/audio/SimpleAudioPlayer.h"

#include <algorithm>
#include <limits>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "toolkit/audio/KFAudio.h"

namespace Kettleforge::Audio {

// Looked up on first use and again whenever the reference is empty; null when the component is not
// found.
platform::AudioSource* SimpleAudioPlayer::Source() {
    if (!source) {
        source = GetComponent<platform::AudioSource>();
    }
    return source.Get();
}

float SimpleAudioPlayer::SecondsRemaining() {
    platform::AudioSource* s = Source();
    if (!s || !s->clip || !s->IsPlaying()) {
        return 0;
    }
    if (s->loop) {
        // As the largest float is never below a fade length, StopRoutine does not take a loop for
        // a clip that is nearly over.
        return std::numeric_limits<float>::max();
    }
    return s->clip->Length() - s->Time();
}

void SimpleAudioPlayer::InitComponent() {
    AbstractAudioPlayer::InitComponent();
    _GetId();
}

void SimpleAudioPlayer::_Play() {
    platform::AudioSource* s = Source();
    if (!s) {
        ReturnToPool();
        return;
    }
    UpdateSourceSpatialSettings(s);
    s->Stop();
    AudioClip clip = NextClip();
    if (!clip) {
        ReturnToPool();
        return;
    }
    IAudioProvider* current = AudioProvider();
    s->clip = clip;
    s->loop = current->GetIsLooping();
    // A target of zero or less becomes 0.01 here.
    s->SetPitch(std::max(0.01f, targetPitchShift));
    volumeAtFadeStart = 0;
    // The fade-in ends at least 0.05 s before the clip does: a 2 s fade on a 1 s clip becomes 0.95
    // s. A clip shorter than 0.05 s gives a negative time, which PlayRoutine treats as no fade.
    playFadeTime = std::min(playFadeTime, clip->Length() - 0.05f);
    stopFadeTime = 0;
    StartRoutine(PlayRoutine());
}

platform::Routine SimpleAudioPlayer::PlayRoutine() {
    platform::AudioSource* s = Source();
    s->volume = playFadeTime > 0 ? 0.0f : nextTargetVolume;
    s->Play();
    realStartTime = platform::Time::UnscaledTime();
    // With a target of 0.8 and a 2 s fade, the volume is 0.2 after 0.5 s. _Stop zeroes
    // playFadeTime, which ends this ramp at its next check, before the division.
    while (s->volume != nextTargetVolume && playFadeTime > 0) {
        const float v = nextTargetVolume *
                        static_cast<float>((platform::Time::UnscaledTime() - realStartTime) / playFadeTime);
        if (v >= nextTargetVolume) {
            s->volume = nextTargetVolume;
        } else {
            s->volume = v;
            co_await WaitReal(kStepSeconds);
        }
    }
    if (s->loop) {
        co_return;
    }
    // Measured after the fade-in, so its time is not counted twice: a 10 s clip with a 2 s fade
    // waits about 8 s here.
    co_await WaitReal(SecondsRemaining());
    if (pauseBetweenClips > 0) {
        co_await WaitReal(pauseBetweenClips);
    }
    if (playUntilStopped && !wasStopped && AudioManagerExists()) {
        // _Play takes the next clip and starts a new routine, so this one has to end here.
        _Play();
        co_return;
    }
    ReturnToPool();
}

void SimpleAudioPlayer::_Stop() {
    platform::AudioSource* s = Source();
    if (!s) {
        ReturnToPool();
        return;
    }
    if (!s->loop) {
        // A 3 s fade with 1 s of the clip left becomes 1 s; a source that is not playing gives 0.
        stopFadeTime = std::min(stopFadeTime, SecondsRemaining());
    }
    playFadeTime = 0;
    // A stop during the fade-in fades from the volume reached so far, not from the full target.
    fadeOutStartVolume = s->volume;
    nextTargetVolume = 0;
    StartRoutine(StopRoutine());
}

platform::Routine SimpleAudioPlayer::StopRoutine() {
    platform::AudioSource* s = Source();
    if ((stopFadeTime <= 0 && !playUntilStopped) || !s->IsPlaying() || SecondsRemaining() < stopFadeTime) {
        ReturnToPool();
        co_return;
    }
    realStartTime = platform::Time::UnscaledTime();
    if (playUntilStopped) {
        // The clip plays to its end; the play routine then returns the player, since a stop was asked.
        co_await WaitReal(SecondsRemaining());
    }
    while (s->volume != 0 && s->IsPlaying() && stopFadeTime > 0) {
        // From 0.6 with a 2 s fade, 0.5 s in gives 0.6 * 0.75 = 0.45.
        const float v =
            fadeOutStartVolume *
            (1.0f - static_cast<float>((platform::Time::UnscaledTime() - realStartTime) / stopFadeTime));
        if (v <= 0) {
            s->volume = 0;
            ReturnToPool();
            co_return;
        }
        s->volume = v;
        co_await WaitReal(kStepSeconds);
    }
}

void SimpleAudioPlayer::_SetVolume() {
    platform::AudioSource* s = Source();
    if (!s) {
        return;
    }
    if (playFadeTime <= 0) {
        s->volume = nextTargetVolume;
        return;
    }
    volumeAtFadeStart = s->volume;
    realStartTime = platform::Time::UnscaledTime();
    StartRoutine(VolumeRoutine());
}

platform::Routine SimpleAudioPlayer::VolumeRoutine() {
    platform::AudioSource* s = Source();
    while (true) {
        const float f = static_cast<float>((platform::Time::UnscaledTime() - realStartTime) / playFadeTime);
        // The second test covers a playFadeTime zeroed during the ramp: with no time passed, 0 / 0
        // is NaN and f >= 1 is false.
        if (f >= 1 || playFadeTime <= 0) {
            s->volume = nextTargetVolume;
            co_return;
        }
        // Going from 0.2 to 1.0, a quarter of the way through gives 0.4.
        s->volume = volumeAtFadeStart + (nextTargetVolume - volumeAtFadeStart) * f;
        co_await WaitReal(kStepSeconds);
    }
}

void SimpleAudioPlayer::_SetPitch() {
    if (platform::AudioSource* s = Source()) {
        s->SetPitch(targetPitchShift);
    }
}

std::string SimpleAudioPlayer::_GetId() {
    if (id.empty()) {
        // Counts up before use, so the first id on a device is "1"; later calls return the same
        // id.
        id = std::to_string(++*guid);
    }
    return id;
}

void SimpleAudioPlayer::_HandleTransformChanged() {
    UpdateSourceSpatialSettings(Source());
}

void SimpleAudioPlayer::StopSources() {
    if (platform::AudioSource* s = Source()) {
        s->Stop();
    }
}

WaitForFullSecondsOrReturn SimpleAudioPlayer::WaitReal(double seconds) {
    // The test captures this, so the player object must outlive the wait.
    return WaitForFullSecondsOrReturn(seconds, [this] { return !isInitialized; });
}

bool SimpleAudioPlayer::AudioManagerExists() const {
    platform::Entity* holder = platform::FindWithTag(KFAudio::Tag);
    return holder && holder->GetComponent<KFAudio>();
}

}  // namespace Kettleforge::Audio
