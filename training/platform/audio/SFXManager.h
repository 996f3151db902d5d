#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "training/platform/audio/SFX.h"
#include "training/platform/audio/SFXCollection.h"

namespace platform {
class AudioClip;
struct AudioMixerGroup;
class Entity;
}  // namespace platform

namespace tessel {
class ISceneLoader;
}

namespace Mindloft::Audio {

class SFXInstance;

// Plays named sound effects on a bounded set of reusable sound objects, with clips loaded on demand
// and cached until the next scene load.
class SFXManager : public platform::Behaviour {
public:
    platform::AudioMixerGroup* _outputChannel = nullptr;
    platform::Entity* _audioObjectsParent = nullptr;
    // The registered template of one sound object; empty for a plain source with a spatializer.
    std::string _SFXPrefab;
    int32_t _soundPoolLimit = 20;
    std::vector<SFXCollection> _collections;

    void Play(Sound sound, std::optional<glm::vec3> position = std::nullopt,
              std::optional<float> pitch = std::nullopt, std::optional<float> pitchVariation = std::nullopt);
    void PlayLoop(Sound sound, std::optional<glm::vec3> position = std::nullopt,
                  std::optional<float> pitch = std::nullopt,
                  std::optional<float> pitchVariation = std::nullopt);
    // Stops the first object of that sound, playing or not.
    void Stop(Sound sound);
    void StopAll(Sound sound);
    void ClearSoundsPool();

    static std::string ParseSoundName(Sound sound) { return sound.Name(); }
    static float ComputePitch(float pitch, float variation);
    std::shared_ptr<platform::AudioClip> GetAudioClip(Sound sound);

    const std::vector<SFXInstance*>& SoundsInScene() const { return _soundsInScene; }
    // How many clips were looked up in the packaged resources.
    int64_t ResourceLoads() const { return m_ResourceLoads; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Play(Sound sound, std::optional<glm::vec3> position, bool loop, std::optional<float> pitch,
              std::optional<float> pitchVariation);
    void SetUp(SFXInstance* instance, const std::string& name, const glm::vec3& position,
               std::shared_ptr<platform::AudioClip> clip, bool loop, bool spatial, float pitch);
    void OnLoadEnd(tessel::ISceneLoader* loader, std::string current, std::string last);

    std::vector<SFXInstance*> _soundsInScene;
    std::map<std::string, std::shared_ptr<platform::AudioClip>> _loadedAudioClips;
    tessel::ISceneLoader* m_SubscribedLoader = nullptr;
    int64_t m_ResourceLoads = 0;
};

}  // namespace Mindloft::Audio
