#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace platform {
class AudioClip;
class AudioSource;
class AudioSpatializer;
}  // namespace platform

namespace Mindloft::Audio {

// One sound object: an audio source with the headset's spatializer beside it.
class SFXInstance : public platform::Behaviour {
public:
    platform::AudioSource* _audioSource = nullptr;
    platform::AudioSpatializer* _spatializerAudioSource = nullptr;
    platform::Event<SFXInstance*> Stopped;

    // A new sound object under `parent`, named `name`, with its source and spatializer.
    static SFXInstance* Create(const std::string& name, platform::Entity* parent);
    // An instance of the registered template `prefab` under `parent`, or a plain one when the template
    // is not registered or holds no instance.
    static SFXInstance* Instantiate(const std::string& prefab, const std::string& name,
                                    platform::Entity* parent);

    bool Playing() const;
    // A given clip replaces the source's clip; then the source plays from the start.
    void Play(std::shared_ptr<platform::AudioClip> clip = nullptr);
    void Stop();
    void EnableSpatialization(bool enable);

protected:
    void Awake() override;
};

}  // namespace Mindloft::Audio
