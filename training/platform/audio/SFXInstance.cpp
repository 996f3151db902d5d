/*
 * Wraps one audio source and its spatializer as a sound object that a pool can reuse. The static
 * functions build the object, either from a template or from bare components, and Awake picks up
 * the two components that the other methods drive. Those methods tolerate a missing component.
 */
#include "training/platform/audio/SFXInstance.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSpatializer.h"
#include "platform/core/Entity.h"
#include "platform/resources/Resources.h"

namespace Mindloft::Audio {

SFXInstance* SFXInstance::Create(const std::string& name, platform::Entity* parent) {
    platform::Entity* object = platform::Entity::Create(name, parent);
    // Both components are added before SFXInstance, so they are already there when its Awake looks
    // for them.
    object->AddComponent<platform::AudioSource>();
    object->AddComponent<platform::AudioSpatializer>();
    return object->AddComponent<SFXInstance>();
}

SFXInstance* SFXInstance::Instantiate(const std::string& prefab, const std::string& name,
                                      platform::Entity* parent) {
    if (!prefab.empty() && platform::Resources::HasTemplate(prefab)) {
        platform::Entity* object = platform::Resources::InstantiateTemplate(prefab, parent);
        if (auto* instance = object ? object->GetComponent<SFXInstance>() : nullptr) {
            // The template brings its own name; pools find their objects by name, so it is
            // replaced here.
            object->SetName(name);
            return instance;
        }
    }
    return Create(name, parent);
}

void SFXInstance::Awake() {
    _audioSource = GetComponent<platform::AudioSource>();
    _spatializerAudioSource = GetComponent<platform::AudioSpatializer>();
}

bool SFXInstance::Playing() const {
    return _audioSource && _audioSource->IsPlaying();
}

// Without an argument the source keeps its clip, which replays the last sound. The restart stops
// the source directly rather than through Stop, so Stopped is not raised.
void SFXInstance::Play(std::shared_ptr<platform::AudioClip> clip) {
    if (!_audioSource) {
        return;
    }
    if (clip) {
        _audioSource->clip = std::move(clip);
    }
    _audioSource->Stop();
    _audioSource->Play();
}

void SFXInstance::Stop() {
    if (_audioSource) {
        _audioSource->Stop();
    }
    // Listeners are told even when the source was idle or is missing.
    Stopped.Invoke(this);
}

void SFXInstance::EnableSpatialization(bool enable) {
    if (_audioSource) {
        _audioSource->spatialize = enable;
        _audioSource->spatialBlend = enable ? 1.0f : 0.0f;
    }
    if (_spatializerAudioSource) {
        _spatializerAudioSource->spatialize = enable;
        _spatializerAudioSource->enabled = enable;
    }
}

}  // namespace Mindloft::Audio
