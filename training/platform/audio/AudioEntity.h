#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class AudioSource;
}

namespace Mindloft::Audio {

class SoundEffect;

// A sound object that fades in when it plays and out when it stops.
class AudioEntity : public platform::Behaviour {
public:
    void Setup(const SoundEffect& effect);
    void Play();
    void Stop();
    void SetVolume(float target) { _maxVolume = target; }

    platform::AudioSource* Source() const { return _audioSource; }

protected:
    void Update() override;

private:
    bool _fade = false;
    float _fadeInSpeed = 1.0f;
    float _fadeOutSpeed = 1.0f;
    platform::AudioSource* _audioSource = nullptr;
    bool _fadeIn = true;
    float _maxVolume = 1.0f;
};

}  // namespace Mindloft::Audio
