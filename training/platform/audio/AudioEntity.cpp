/*
 * Plays one sound through an audio source on its own object and shapes its volume over time. Setup
 * must come first, since the other methods do nothing without a source. Play and Stop choose the
 * direction of the fade, and Update carries it out frame by frame, then switches the object off
 * when the sound is over.
 */
#include "training/platform/audio/AudioEntity.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSpatializer.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/audio/SoundEffect.h"

namespace Mindloft::Audio {

void AudioEntity::Setup(const SoundEffect& effect) {
    if (effect.name) {
        entity()->SetName(effect.name->Name());
    }
    _audioSource = GetComponent<platform::AudioSource>();
    if (!_audioSource) {
        _audioSource = entity()->AddComponent<platform::AudioSource>();
    }
    _audioSource->clip = effect.clip;
    AudioManager* manager = AudioManager::Instance();
    // The output group is read once, here; without an audio manager the source gets none.
    _audioSource->outputGroup = manager ? manager->SfxOutputChannel() : nullptr;
    _audioSource->volume = 0.0f;
    _audioSource->spatialBlend = effect.spatialBlend;
    _audioSource->spatialize = effect.spatialize;
    _audioSource->loop = effect.loop;
    _fade = effect.fade;
    _fadeInSpeed = effect.fadeInSpeed;
    _fadeOutSpeed = effect.fadeOutSpeed;
    if (effect.spatialize) {
        auto* spatializer = entity()->AddComponent<platform::AudioSpatializer>();
        spatializer->spatialize = true;
        spatializer->gain = effect.gain;
        spatializer->nearDistance = effect.minRange;
        spatializer->farDistance = effect.maxRange;
    }
}

void AudioEntity::Play() {
    if (!_audioSource) {
        return;
    }
    _audioSource->volume = _fade ? 0.0f : 1.0f;
    _fadeIn = true;
    _audioSource->Play();
}

void AudioEntity::Stop() {
    if (!_audioSource) {
        return;
    }
    // With a fade, stopping only turns the direction round; the source plays on until Update has
    // brought the volume to 0.
    if (_fade) {
        _fadeIn = false;
    } else {
        _audioSource->volume = 0.0f;
    }
}

void AudioEntity::Update() {
    if (!_audioSource) {
        return;
    }
    // A clip that ended by itself goes through the same fade-out, so a fading object is switched
    // off only after its volume has run down.
    if (!_audioSource->IsPlaying()) {
        if (_fade) {
            _fadeIn = false;
        } else {
            entity()->SetActive(false);
            return;
        }
    }
    if (!_fade) {
        return;
    }
    // Speeds are volume per second: a fade-in speed of 2 goes from 0 to 1 in half a second.
    const auto delta = static_cast<float>(platform::Time::DeltaTime());
    float volume = _audioSource->volume;
    if (_fadeIn) {
        if (volume < _maxVolume) {
            volume += _fadeInSpeed * delta;
        }
    } else if (volume > 0.0f) {
        volume -= _fadeOutSpeed * delta;
        if (volume <= 0.0f) {
            _audioSource->Stop();
            entity()->SetActive(false);
        }
    }
    // Cuts off the overshoot of the last step: 0.95 + 2 × 0.1 = 1.15 becomes 1. The limit set by
    // SetVolume must not be negative, since std::clamp needs its upper bound to be at least the
    // lower.
    _audioSource->volume = std::clamp(volume, 0.0f, _maxVolume);
}

}  // namespace Mindloft::Audio
