/*
 * Fades a music source's volume by a fixed rate per second, using the behaviour's enabled flag as
 * the "fade in progress" state. Fade sets the target, rate and callback and enables the component;
 * Update moves the volume each frame until EndFade disables it again and reports back. A fade to
 * zero also drops the clip, so a new one must be set before the next fade in.
 */
#include "training/platform/audio/SceneMusicSource.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace Mindloft {

void SceneMusicSource::Awake() {
    _audioSource = GetComponent<platform::AudioSource>();
    if (!_audioSource) {
        _audioSource = entity()->AddComponent<platform::AudioSource>();
    }
    // A music source is silent until it fades in; at full volume a fade in would end at once.
    if (!_audioSource->IsPlaying()) {
        _audioSource->volume = 0.0f;
    }
    SetEnabled(false);
}

std::shared_ptr<platform::AudioClip> SceneMusicSource::Clip() const {
    return _audioSource ? _audioSource->clip : nullptr;
}

void SceneMusicSource::SetClip(std::shared_ptr<platform::AudioClip> clip) {
    if (_audioSource) {
        _audioSource->clip = std::move(clip);
    }
}

platform::AudioMixerGroup* SceneMusicSource::OutputChannel() const {
    return _audioSource ? _audioSource->outputGroup : nullptr;
}

void SceneMusicSource::SetOutputChannel(platform::AudioMixerGroup* group) {
    if (_audioSource) {
        _audioSource->outputGroup = group;
    }
}

void SceneMusicSource::FadeIn(OnFadeEnd callback) {
    if (_audioSource && _audioSource->clip) {
        _audioSource->Play();
    }
    Fade(MAX_VOLUME, std::move(callback));
}

void SceneMusicSource::FadeOut(OnFadeEnd callback) {
    Fade(0.0f, std::move(callback));
}

void SceneMusicSource::Fade(float targetVolume, OnFadeEnd callback) {
    // Clip is also null when there is no audio source, so this check guards the volume access
    // below. With nothing to fade, the callback runs at once.
    if (!Clip()) {
        if (callback) {
            callback(this);
        }
        return;
    }
    // A fade started during another replaces its callback, and the earlier one is not called.
    _callback = std::move(callback);
    _targetVolume = targetVolume;
    // The rate covers the remaining distance: from 0 to 0.5 in 2 seconds is 0.25 per second. With
    // no duration, the huge factor reaches the target on the first frame that has any elapsed
    // time.
    _delta = FadeDuration > 0.0f ? (targetVolume - _audioSource->volume) / FadeDuration
                                 : (targetVolume - _audioSource->volume) * 1e9f;
    SetEnabled(true);
}

void SceneMusicSource::Update() {
    const float step = _delta * static_cast<float>(platform::Time::DeltaTime());
    // Targets must lie between 0 and MAX_VOLUME, because the clamp keeps the volume from reaching
    // others and the fade would not end.
    float volume = std::clamp(_audioSource->volume + step, 0.0f, MAX_VOLUME);
    // The last step lands exactly on the target rather than overshooting past it.
    if ((_delta >= 0.0f && volume >= _targetVolume) || (_delta < 0.0f && volume <= _targetVolume)) {
        volume = _targetVolume;
    }
    _audioSource->volume = volume;
    if (volume == _targetVolume) {
        EndFade();
    }
}

void SceneMusicSource::EndFade() {
    if (_targetVolume == 0.0f) {
        _audioSource->clip = nullptr;
        _audioSource->Stop();
    }
    // Disabling and clearing come before the call, so the callback can start a new fade without
    // having it undone here.
    SetEnabled(false);
    OnFadeEnd callback = std::move(_callback);
    _callback = nullptr;
    if (callback) {
        callback(this);
    }
}

}  // namespace Mindloft
