#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "training/platform/audio/SFX.h"
#include "training/platform/seams/TrainingSeams.h"

namespace platform {
class AudioMixer;
struct AudioMixerGroup;
}  // namespace platform

namespace Mindloft::Audio {

class MusicManager;
class SFXManager;

// The training programme's audio hub: scene music, sound effects and the two stored volumes.
class AudioManager : public platform::Behaviour, public tessel::IMusicPlayer {
public:
    static constexpr const char* kSfxVolumeParameter = "SFXVolume";
    static constexpr const char* kMusicVolumeParameter = "MusicVolume";
    static constexpr const char* kMusicPitchParameter = "MusicPitch";
    static constexpr const char* kMusicVolumeKey = "musicVolume";
    static constexpr const char* kSfxVolumeKey = "sfxVolume";
    static constexpr int32_t kDefaultVolumeThreshold = 40;

    MusicManager* _musicManager = nullptr;
    SFXManager* _sfxManager = nullptr;
    // The mixer the two managers' channels belong to, kept as long as the manager.
    std::shared_ptr<platform::AudioMixer> _mixer;
    // The attenuation in decibels of volume level 0.
    int32_t _volumeThreshold = kDefaultVolumeThreshold;

    // The manager of this device that woke last.
    static AudioManager* Instance() { return s_Instance.Get(); }

    // Levels from 0 to 1 are written; the mixer's decibels are read.
    float SfxVolume() const;
    void SetSfxVolume(float level);
    float MusicVolume() const;
    void SetMusicVolume(float level);
    float MusicPitch() const;
    void SetMusicPitch(float pitch);
    float ConvertVolumeLevel(float level) const { return ConvertVolumeLevel(level, _volumeThreshold); }
    // decibels = threshold × level − threshold, not clamped.
    static float ConvertVolumeLevel(float level, int32_t threshold);
    platform::AudioMixerGroup* SfxOutputChannel() const;
    platform::AudioMixerGroup* MusicOutputChannel() const;
    void SetupInitialVolumeLevels();

    void PlayMusic(const std::string& sceneName) override;
    void ReplayMusic();
    void PauseMusic(bool pause);

    void Play(Sound sound);
    void Play(Sound sound, std::optional<glm::vec3> position, std::optional<float> pitch,
              std::optional<float> pitchVariation = std::nullopt);
    void Play(Sound sound, const glm::vec3& position);
    void PlayLoop(Sound sound);
    void PlayLoop(Sound sound, std::optional<glm::vec3> position, std::optional<float> pitch,
                  std::optional<float> pitchVariation = std::nullopt);
    void PlayLoop(Sound sound, const glm::vec3& position);
    void Stop(Sound sound);
    void StopAll(Sound sound);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool SetParameter(platform::AudioMixerGroup* group, const char* parameter, float value);
    float GetParameter(platform::AudioMixerGroup* group, const char* parameter, float fallback) const;

    static inline platform::PerDevice<AudioManager*> s_Instance{nullptr};
    tessel::SeamInstall<tessel::IMusicPlayer> m_Install{*this};
};

}  // namespace Mindloft::Audio
