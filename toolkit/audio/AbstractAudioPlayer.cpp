/*
 * Holds the state shared by pooled sound players and leaves the actual playback to the underscore
 * methods of derived classes. Play, Stop, SetVolume and PitchShiftSource first store the request
 * in fields such as nextTargetVolume and playFadeTime, then call the matching underscore method,
 * which can read them there. InitComponent opens a use, and DeInitComponent closes it by raising
 * OnPlayerDone and clearing what belonged to that sound, so the next use starts without its
 * provider or target.
 */
#include "toolkit/audio/AbstractAudioPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "toolkit/pooling/KFPoolableGuardian.h"

namespace Kettleforge::Audio {

void AbstractAudioPlayer::Play(IAudioProvider* newProvider, float volume, float fadeTime, float pitchShift,
                               platform::Entity* sourceTransform,
                               std::optional<SpatialSettingsOverrides> overrides, bool untilStopped,
                               float pause) {
    pauseBetweenClips = pause;
    playUntilStopped = untilStopped;
    entity()->SetLocalPosition(glm::vec3(0));
    if (sourceTransform) {
        spatialTargetTransform = sourceTransform;
        spatialOverrides = overrides;
    } else {
        spatialTargetTransform.Reset();
        spatialOverrides.reset();
        if (overrides) {
            platform::Log::Warning("You've supplied spatial overrides but no transform for sound: " +
                                   (newProvider ? newProvider->GetKey() : std::string()));
        }
    }
    provider = newProvider;
    // The interface pointer can't tell whether its object still exists, so a Ref to the same
    // object as a component is kept beside it. A provider that is no component leaves this Ref
    // empty, and AudioProvider() then gives null.
    providerOwner = dynamic_cast<platform::Component*>(newProvider);
    playFadeTime = fadeTime;
    stopFadeTime = 0;
    targetPitchShift = pitchShift;
    nextTargetVolume = volume;
    _Play();
}

void AbstractAudioPlayer::Stop(float fadeTime) {
    stopFadeTime = fadeTime;
    wasStopped = true;
    _Stop();
}

void AbstractAudioPlayer::SetVolume(float volume, float fadeTime) {
    nextTargetVolume = volume;
    playFadeTime = fadeTime;
    stopFadeTime = 0;
    _SetVolume();
}

void AbstractAudioPlayer::PitchShiftSource(float pitch) {
    targetPitchShift = pitch;
    _SetPitch();
}

std::string AbstractAudioPlayer::GetCategory() {
    IAudioProvider* current = AudioProvider();
    return current ? current->GetCategory() : std::string();
}

void AbstractAudioPlayer::SetSoundTransform(platform::Entity* newTransform) {
    if (!isInitialized) {
        return;
    }
    // Passing the parent recorded by InitComponent means following nothing: the target is cleared
    // and the position is left as it is.
    if (newTransform != defaultParent.Get()) {
        spatialTargetTransform = newTransform;
        UpdatePositionToTarget();
    } else {
        spatialTargetTransform.Reset();
    }
}

void AbstractAudioPlayer::UpdatePositionToTarget() {
    if (spatialTargetTransform) {
        entity()->SetPosition(spatialTargetTransform->Position());
    }
}

IAudioProvider* AbstractAudioPlayer::AudioProvider() const {
    return providerOwner ? provider : nullptr;
}

Pooling::KFPoolableGuardian* AbstractAudioPlayer::Guardian() {
    if (!guardian) {
        guardian = GetComponent<Pooling::KFPoolableGuardian>();
    }
    return guardian.Get();
}

void AbstractAudioPlayer::InitComponent() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    // A separate flag is needed because null is a valid recorded parent, for a player at the root.
    if (!defaultParentKnown) {
        defaultParentKnown = true;
        defaultParent = entity()->Parent();
    }
}

void AbstractAudioPlayer::DeInitComponent() {
    if (!isInitialized) {
        return;
    }
    isInitialized = false;
    // Listeners run before the reset below, so the event still carries this use's stop flag, while
    // InUse() is already false for them. Clearing wasStopped earlier would report each stopped
    // sound as ended by itself.
    OnPlayerDone->Invoke(_GetId(), wasStopped);
    wasStopped = false;
    entity()->SetParent(defaultParent.Get(), true);
    provider = nullptr;
    providerOwner.Reset();
    spatialOverrides.reset();
    spatialTargetTransform.Reset();
    StopSources();
}

void AbstractAudioPlayer::UpdateSourceSpatialSettings(platform::AudioSource* source) const {
    if (!source) {
        return;
    }
    if (!spatialTargetTransform) {
        source->spatialize = false;
        source->spatialBlend = 0;
        return;
    }
    source->spatialize = true;
    source->spatialBlend = spatialOverrides ? spatialOverrides->SpatialBlend : 1.0f;
    if (spatialOverrides) {
        source->minDistance = spatialOverrides->MinDistance;
        source->maxDistance = spatialOverrides->MaxDistance;
    }
}

// Without a guardian nothing happens and the player stays in use.
void AbstractAudioPlayer::ReturnToPool() {
    if (!isInitialized) {
        return;
    }
    if (Pooling::KFPoolableGuardian* keeper = Guardian()) {
        keeper->ReturnToPool();
    }
}

// Only warns when there is no clip; sending the player back to its pool is left to the caller,
// which has to check for null.
AudioClip AbstractAudioPlayer::NextClip() {
    IAudioProvider* current = AudioProvider();
    AudioClip clip = current ? current->GetClip() : nullptr;
    if (!clip) {
        platform::Log::Warning("No clip to play for sound: " + (current ? current->GetKey() : std::string()) +
                               "; the player goes back to its pool");
    }
    return clip;
}

}  // namespace Kettleforge::Audio
