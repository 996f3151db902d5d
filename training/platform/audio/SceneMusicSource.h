#pragma once

#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"

namespace platform {
class AudioClip;
class AudioSource;
struct AudioMixerGroup;
}  // namespace platform

namespace Mindloft {

// One of the two music sources: fades its audio source's volume towards a target, frame by frame,
// and runs per frame only while a fade is in progress.
class SceneMusicSource : public platform::Behaviour {
public:
    using OnFadeEnd = std::function<void(SceneMusicSource*)>;

    static constexpr float MAX_VOLUME = 0.5f;

    float FadeDuration = 1.0f;

    void FadeIn(OnFadeEnd callback);
    void FadeOut(OnFadeEnd callback);
    void Fade(float targetVolume, OnFadeEnd callback = nullptr);

    std::shared_ptr<platform::AudioClip> Clip() const;
    void SetClip(std::shared_ptr<platform::AudioClip> clip);
    platform::AudioMixerGroup* OutputChannel() const;
    void SetOutputChannel(platform::AudioMixerGroup* group);
    platform::AudioSource* Source() const { return _audioSource; }
    bool Fading() const { return Enabled(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void EndFade();

    OnFadeEnd _callback;
    platform::AudioSource* _audioSource = nullptr;
    float _targetVolume = 0.0f;
    float _delta = 0.0f;
};

}  // namespace Mindloft
