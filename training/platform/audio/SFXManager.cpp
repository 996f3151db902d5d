/*
 * Plays sounds on a pool of scene objects that are recognised by their entity name, such as
 * "UI-Click". A play request first looks for an idle object of the same name, then for any idle
 * object to set up anew, and creates one only when neither exists. Clips come from the cache, then
 * the collections, then the packaged resources. When a scene load ends, both the pool and the clip
 * cache are emptied.
 */
#include "training/platform/audio/SFXManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "training/platform/SharedRandom.h"
#include "training/platform/audio/SFXInstance.h"
#include "training/platform/seams/TrainingSeams.h"

namespace Mindloft::Audio {

void SFXManager::Start() {
    if (tessel::ISceneLoader* loader = tessel::TrainingSeams::SceneLoader.Get()) {
        loader->LoadEnd().Add(this, &SFXManager::OnLoadEnd);
        // Remembered so that OnDestroy can tell whether the current loader is still the one
        // subscribed to.
        m_SubscribedLoader = loader;
    }
}

void SFXManager::OnDestroy() {
    // The stored pointer is only compared here, and used only when the seam still hands out the
    // same loader. A replaced loader may already be gone, so it is not touched.
    if (m_SubscribedLoader && tessel::TrainingSeams::SceneLoader.Get() == m_SubscribedLoader) {
        m_SubscribedLoader->LoadEnd().Remove(this, &SFXManager::OnLoadEnd);
    }
    m_SubscribedLoader = nullptr;
}

void SFXManager::OnLoadEnd(tessel::ISceneLoader*, std::string, std::string) {
    ClearSoundsPool();
}

void SFXManager::Play(Sound sound, std::optional<glm::vec3> position, std::optional<float> pitch,
                      std::optional<float> pitchVariation) {
    Play(sound, position, false, pitch, pitchVariation);
}

void SFXManager::PlayLoop(Sound sound, std::optional<glm::vec3> position, std::optional<float> pitch,
                          std::optional<float> pitchVariation) {
    Play(sound, position, true, pitch, pitchVariation);
}

// A pitch of 1 with a variation of 0.1 gives a result between 0.9 and 1.1. Zero variation returns
// early and draws nothing from the shared random sequence.
float SFXManager::ComputePitch(float pitch, float variation) {
    if (variation == 0.0f) {
        return pitch;
    }
    return pitch + tessel::SharedRandom::Range(-variation, variation);
}

void SFXManager::Play(Sound sound, std::optional<glm::vec3> position, bool loop, std::optional<float> pitch,
                      std::optional<float> pitchVariation) {
    const glm::vec3 place = position.value_or(glm::vec3(0.0f));
    const bool spatial = position.has_value();
    const float finalPitch = ComputePitch(pitch.value_or(1.0f), pitchVariation.value_or(0.0f));
    const std::string name = sound.Name();

    SFXInstance* match = nullptr;
    SFXInstance* spare = nullptr;
    // One pass finds both candidates. Later hits overwrite earlier ones, so the last idle object
    // of each kind is taken.
    for (SFXInstance* instance : _soundsInScene) {
        if (instance->Playing()) {
            continue;
        }
        (instance->Name() == name ? match : spare) = instance;
    }

    // A matching object still holds its clip from the earlier SetUp, so no clip lookup is needed.
    if (match) {
        match->entity()->SetPosition(place);
        match->Play();
        return;
    }
    std::shared_ptr<platform::AudioClip> clip = GetAudioClip(sound);
    SFXInstance* instance = spare;
    if (!instance) {
        if (static_cast<int32_t>(_soundsInScene.size()) > _soundPoolLimit) {
            // New objects are appended, so the front one was created first. It leaves the list
            // before Stop raises Stopped, so listeners no longer see it in SoundsInScene.
            SFXInstance* oldest = _soundsInScene.front();
            _soundsInScene.erase(_soundsInScene.begin());
            oldest->Stop();
            platform::Destroy(oldest->entity());
        }
        instance = SFXInstance::Instantiate(_SFXPrefab, name, _audioObjectsParent);
        _soundsInScene.push_back(instance);
    }
    SetUp(instance, name, place, clip, loop, spatial, finalPitch);
    instance->Play();
}

void SFXManager::SetUp(SFXInstance* instance, const std::string& name, const glm::vec3& position,
                       std::shared_ptr<platform::AudioClip> clip, bool loop, bool spatial, float pitch) {
    platform::Entity* object = instance->entity();
    object->SetParent(_audioObjectsParent);
    object->SetPosition(position);
    // Renaming a reused object is what lets later Play, Stop and StopAll calls find it under its
    // new sound.
    object->SetName(name);
    if (platform::AudioSource* source = instance->_audioSource) {
        // Stopping the source itself, not the instance, keeps Stopped from being raised during
        // setup.
        source->Stop();
        source->clip = std::move(clip);
        source->outputGroup = _outputChannel;
        source->loop = loop;
        source->pitch = pitch;
    }
    instance->EnableSpatialization(spatial);
}

void SFXManager::Stop(Sound sound) {
    const std::string name = sound.Name();
    for (SFXInstance* instance : _soundsInScene) {
        if (instance->Name() == name) {
            instance->Stop();
            return;
        }
    }
}

void SFXManager::StopAll(Sound sound) {
    const std::string name = sound.Name();
    for (SFXInstance* instance : _soundsInScene) {
        if (instance->Name() == name) {
            instance->Stop();
        }
    }
}

void SFXManager::ClearSoundsPool() {
    // The list is emptied first so that it holds no pointers to entities about to be destroyed.
    _soundsInScene.clear();
    if (_audioObjectsParent) {
        // The loop walks a copy, since destroying a child may change the parent's own list. Every
        // child of the parent goes, whether or not it belongs to the pool.
        for (platform::Entity* child : std::vector<platform::Entity*>(_audioObjectsParent->Children())) {
            platform::Destroy(child);
        }
    }
    _loadedAudioClips.clear();
}

std::shared_ptr<platform::AudioClip> SFXManager::GetAudioClip(Sound sound) {
    const std::string name = sound.Name();
    if (auto cached = _loadedAudioClips.find(name); cached != _loadedAudioClips.end()) {
        return cached->second;
    }
    // Collections are searched by the bare value name, "Click", while the cache uses the full
    // "UI-Click".
    std::shared_ptr<platform::AudioClip> clip = FindInCollections(_collections, std::string(sound.value));
    if (!clip) {
        ++m_ResourceLoads;
        clip = platform::AudioClip::Load(sound.ResourcePath());
    }
    // A failed load is not cached, so the next request tries again and counts as another resource
    // load.
    if (clip) {
        _loadedAudioClips[name] = clip;
    }
    return clip;
}

}  // namespace Mindloft::Audio
