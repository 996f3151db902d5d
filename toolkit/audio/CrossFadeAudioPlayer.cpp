/*
 * Runs a small state machine that fades looping clips in and out on two audio sources. _Play,
 * _Stop and _SetVolume do no fading themselves: they record the start time and the starting
 * volumes, then set the state. Update reads these each frame and moves the volumes until the fade
 * helpers report that they are done. After a cross-fade the incoming source becomes the current
 * one; after a stop the player goes back to its pool.
 */
#include "toolkit/audio/CrossFadeAudioPlayer.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/log/Log.h"

namespace Kettleforge::Audio {
namespace {

float VolumeOf(const platform::AudioSource* s) {
    return s ? s->volume : 0.0f;
}

}  // namespace

void CrossFadeAudioPlayer::_Play() {
    // The id is the provider's category and not a value of its own, in line with KFAudio, which
    // files cross-fade players under the category key.
    if (IAudioProvider* current = AudioProvider()) {
        id = current->GetCategory();
    }
    UpdateSourceSpatialSettings(SourceA.Get());
    UpdateSourceSpatialSettings(SourceB.Get());
    fadeChangeTimeStart = platform::Time::Now();
    AudioClip clip = NextClip();
    if (!clip) {
        ReturnToPool();
        return;
    }
    // With a sound already running, the new clip goes to the other source and the running one
    // keeps its present volume as the starting point for its fade-out.
    if (currentSource && currentSource->IsPlaying()) {
        nextSource = currentSource == SourceA ? SourceB : SourceA;
        currentStartingVolume = currentSource->volume;
        nextSourceStartingVolume = 0;
        StartSource(nextSource.Get(), clip);
        state = PlayerState::CrossFading;
        return;
    }
    // Nothing is playing, so there is nothing to fade over: start on SourceA from silence and use
    // a plain volume fade.
    currentSource = SourceA;
    currentStartingVolume = 0;
    StartSource(currentSource.Get(), clip);
    state = PlayerState::FadingVolume;
}

void CrossFadeAudioPlayer::StartSource(platform::AudioSource* s, const AudioClip& clip) {
    if (!s) {
        return;
    }
    s->loop = true;
    // Silence before Play, so the clip is not heard at the source's previous volume before Update
    // begins the fade.
    s->volume = 0;
    // The floor keeps the pitch above zero: a shift of 0 or -1 becomes 0.01.
    s->SetPitch(std::max(0.01f, targetPitchShift));
    s->clip = clip;
    s->Stop();
    s->Play();
}

void CrossFadeAudioPlayer::_Stop() {
    state = PlayerState::Stopping;
    // Starts from the volume heard now, not from the target, so a stop halfway through a fade-in
    // at 0.3 goes down from 0.3 without a jump.
    currentStartingVolume = VolumeOf(currentSource.Get());
    nextSourceStartingVolume = VolumeOf(nextSource.Get());
    fadeChangeTimeStart = platform::Time::Now();
}

void CrossFadeAudioPlayer::_SetVolume() {
    if (state == PlayerState::Stopping) {
        platform::Log::Info("Can't change volume while stopping!");
        return;
    }
    fadeChangeTimeStart = platform::Time::Now();
    currentStartingVolume = VolumeOf(currentSource.Get());
    nextSourceStartingVolume = VolumeOf(nextSource.Get());
    state = PlayerState::FadingVolume;
}

void CrossFadeAudioPlayer::_SetPitch() {
    for (platform::AudioSource* s : {SourceA.Get(), SourceB.Get()}) {
        if (s) {
            s->SetPitch(targetPitchShift);
        }
    }
}

void CrossFadeAudioPlayer::_HandleTransformChanged() {
    UpdateSourceSpatialSettings(SourceA.Get());
    UpdateSourceSpatialSettings(SourceB.Get());
}

void CrossFadeAudioPlayer::Update() {
    switch (state) {
        case PlayerState::FadingVolume:
            if (FadeTowardTarget(currentSource.Get(), currentStartingVolume)) {
                state = PlayerState::Idle;
            }
            break;
        case PlayerState::CrossFading:
            // The && makes the order matter: the outgoing source is left alone until the incoming
            // one has reached its target. With no stop fade it is then cut in that same frame.
            if (FadeTowardTarget(nextSource.Get(), nextSourceStartingVolume) &&
                FadeOut(currentSource.Get(), currentStartingVolume)) {
                currentSource = nextSource;
                nextSource.Reset();
                state = PlayerState::Idle;
            }
            break;
        case PlayerState::Stopping:
            if (FadeOut(currentSource.Get(), currentStartingVolume) &&
                FadeOut(nextSource.Get(), nextSourceStartingVolume)) {
                // Set before the return, because a player left in Stopping would refuse volume
                // changes and return itself again on its next Update.
                state = PlayerState::Idle;
                ReturnToPool();
            }
            break;
        case PlayerState::Idle:
            break;
    }
}

float CrossFadeAudioPlayer::Elapsed() const {
    return static_cast<float>(platform::Time::Now() - fadeChangeTimeStart);
}

bool CrossFadeAudioPlayer::FadeTowardTarget(platform::AudioSource* s, float startingVolume) {
    if (!s || !s->IsPlaying()) {
        return true;
    }
    if (playFadeTime <= 0) {
        s->volume = nextTargetVolume;
        return true;
    }
    const float t = Elapsed() / playFadeTime;
    if (t < 1) {
        s->volume = startingVolume + t * (nextTargetVolume - startingVolume);
        return false;
    }
    // Assigns the exact target, since a frame rarely lands precisely on t = 1.
    s->volume = nextTargetVolume;
    return true;
}

// Scales the starting volume down to zero, then stops the source and returns true. From 0.8 over 2
// seconds, 0.5 seconds in gives 0.75 * 0.8 = 0.6. A stop fade time of zero or less cuts at once.
bool CrossFadeAudioPlayer::FadeOut(platform::AudioSource* s, float startingVolume) {
    if (!s || !s->IsPlaying()) {
        return true;
    }
    if (stopFadeTime > 0) {
        const float t = Elapsed() / stopFadeTime;
        if (t < 1) {
            s->volume = (1 - t) * startingVolume;
            return false;
        }
    }
    s->volume = 0;
    s->Stop();
    return true;
}

void CrossFadeAudioPlayer::StopSources() {
    for (platform::AudioSource* s : {SourceA.Get(), SourceB.Get()}) {
        if (s) {
            s->Stop();
        }
    }
    // Dropping both references makes the next _Play take the fresh-start branch on SourceA.
    currentSource.Reset();
    nextSource.Reset();
    state = PlayerState::Idle;
}

}  // namespace Kettleforge::Audio
