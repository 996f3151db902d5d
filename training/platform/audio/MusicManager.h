#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "training/platform/audio/SFXCollection.h"

namespace platform {
class AudioClip;
class AudioSource;
struct AudioMixerGroup;
}  // namespace platform

namespace Mindloft {
class SceneMusicSource;
}

namespace Mindloft::Audio {

// Background music that cross-fades between two sources when a scene's music is asked for.
class MusicManager : public platform::Behaviour {
public:
    platform::AudioMixerGroup* _outputChannel = nullptr;
    SceneMusicSource* _currentSource = nullptr;
    SceneMusicSource* _nextSource = nullptr;
    float _fadeDuration = 1.0f;
    std::vector<SFXCollection> _collections;

    void Play(const std::string& sceneName);
    // "Onboarding" for "quenda"; the collections first, then "Scenes/Music/<name>".
    std::shared_ptr<platform::AudioClip> GetAudioClip(const std::string& sceneName) const;

    platform::AudioMixerGroup* OutputChannel() const { return _outputChannel; }
    // The music volume in decibels; writing takes a level from 0 to 1.
    float Volume() const;
    void SetVolume(float level);
    float Pitch() const;
    void SetPitch(float pitch);
    platform::AudioSource* AudioSource() const;

protected:
    void Start() override;

private:
    void SwapSources(SceneMusicSource* fadedIn);
};

}  // namespace Mindloft::Audio
