/*
 * Gives the rest of the program one entry point for music and sound effects and passes each
 * request on to the music or effects manager. A request whose manager is not set is dropped
 * silently. Volumes take a different path: a level is turned into decibels and written to a
 * parameter of the mixer behind the manager's output channel. Awake makes the object reachable,
 * and Start then applies the stored volumes.
 */
#include "training/platform/audio/AudioManager.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/SettingsStore.h"
#include "training/platform/audio/MusicManager.h"
#include "training/platform/audio/SFXManager.h"

namespace Mindloft::Audio {

void AudioManager::Awake() {
    s_Instance = this;
    tessel::Seam<tessel::IMusicPlayer>::Set(m_Install, *this);
}

// The managers, their channels and the mixer have to be in place by now, because volume writes
// without them are lost and not repeated.
void AudioManager::Start() {
    SetupInitialVolumeLevels();
}

void AudioManager::OnDestroy() {
    // If another manager woke later, it owns the slot, and destroying this one must not clear it.
    if (s_Instance.Get() == this) {
        s_Instance = nullptr;
    }
}

void AudioManager::SetupInitialVolumeLevels() {
    const platform::SettingsStore& settings = platform::SettingsStore::Current();
    // A setting that was not stored counts as level 1, which converts to 0 decibels, so the sound
    // is not attenuated.
    SetMusicVolume(settings.GetFloat(kMusicVolumeKey, 1.0f));
    SetSfxVolume(settings.GetFloat(kSfxVolumeKey, 1.0f));
}

// Linear in decibels: with a threshold of 40, level 1 gives 0, level 0.5 gives -20 and level 0
// gives -40.
float AudioManager::ConvertVolumeLevel(float level, int32_t threshold) {
    const auto t = static_cast<float>(threshold);
    return t * level - t;
}

platform::AudioMixerGroup* AudioManager::SfxOutputChannel() const {
    return _sfxManager ? _sfxManager->_outputChannel : nullptr;
}

platform::AudioMixerGroup* AudioManager::MusicOutputChannel() const {
    return _musicManager ? _musicManager->_outputChannel : nullptr;
}

bool AudioManager::SetParameter(platform::AudioMixerGroup* group, const char* parameter, float value) {
    // False when the group or its mixer is missing; otherwise the mixer's own answer.
    return group && group->mixer && group->mixer->SetFloat(parameter, value);
}

float AudioManager::GetParameter(platform::AudioMixerGroup* group, const char* parameter,
                                 float fallback) const {
    // Starts as the fallback, which is what the caller gets when there is no mixer to ask.
    float value = fallback;
    if (group && group->mixer) {
        group->mixer->GetFloat(parameter, value);
    }
    return value;
}

float AudioManager::SfxVolume() const {
    return GetParameter(SfxOutputChannel(), kSfxVolumeParameter, 0.0f);
}

// Reaches the mixer only. The settings are not written, so a level that should outlast this run
// must also be stored under kSfxVolumeKey.
void AudioManager::SetSfxVolume(float level) {
    SetParameter(SfxOutputChannel(), kSfxVolumeParameter, ConvertVolumeLevel(level));
}

float AudioManager::MusicVolume() const {
    return GetParameter(MusicOutputChannel(), kMusicVolumeParameter, 0.0f);
}

void AudioManager::SetMusicVolume(float level) {
    SetParameter(MusicOutputChannel(), kMusicVolumeParameter, ConvertVolumeLevel(level));
}

float AudioManager::MusicPitch() const {
    return GetParameter(MusicOutputChannel(), kMusicPitchParameter, 1.0f);
}

// Pitch is passed through as it is, without the conversion used for volumes.
void AudioManager::SetMusicPitch(float pitch) {
    SetParameter(MusicOutputChannel(), kMusicPitchParameter, pitch);
}

void AudioManager::PlayMusic(const std::string& sceneName) {
    if (_musicManager) {
        _musicManager->Play(sceneName);
    }
}

void AudioManager::ReplayMusic() {
    platform::AudioSource* source = _musicManager ? _musicManager->AudioSource() : nullptr;
    if (source) {
        source->Stop();
        source->Play();
    }
}

// Acts on the music manager's current source. During a cross-fade the new music is still on the
// other source and becomes current only when its fade-in is done.
void AudioManager::PauseMusic(bool pause) {
    platform::AudioSource* source = _musicManager ? _musicManager->AudioSource() : nullptr;
    if (!source) {
        return;
    }
    if (pause) {
        source->Pause();
    } else {
        source->UnPause();
    }
}

// No position and a fixed pitch of 1, with the variation left empty.
void AudioManager::Play(Sound sound) {
    Play(sound, std::nullopt, 1.0f);
}

void AudioManager::Play(Sound sound, std::optional<glm::vec3> position, std::optional<float> pitch,
                        std::optional<float> pitchVariation) {
    if (_sfxManager) {
        _sfxManager->Play(sound, position, pitch, pitchVariation);
    }
}

void AudioManager::Play(Sound sound, const glm::vec3& position) {
    Play(sound, std::optional<glm::vec3>(position), 1.0f);
}

void AudioManager::PlayLoop(Sound sound) {
    PlayLoop(sound, std::nullopt, 1.0f);
}

// Empty optionals are handed on unchanged, so the effects manager decides what a missing position,
// pitch or variation means.
void AudioManager::PlayLoop(Sound sound, std::optional<glm::vec3> position, std::optional<float> pitch,
                            std::optional<float> pitchVariation) {
    if (_sfxManager) {
        _sfxManager->PlayLoop(sound, position, pitch, pitchVariation);
    }
}

void AudioManager::PlayLoop(Sound sound, const glm::vec3& position) {
    PlayLoop(sound, std::optional<glm::vec3>(position), 1.0f);
}

void AudioManager::Stop(Sound sound) {
    if (_sfxManager) {
        _sfxManager->Stop(sound);
    }
}

void AudioManager::StopAll(Sound sound) {
    if (_sfxManager) {
        _sfxManager->StopAll(sound);
    }
}

}  // namespace Mindloft::Audio
