/*
 * Changes background music by fading one source out while a second fades in, then swapping their
 * roles. Start prepares both sources, Play begins the cross-fade, and the fade-in callback
 * completes it. The volume and pitch methods work on the shared mixer channel, not on the two
 * sources, so they are independent of the fades.
 */
#include "training/platform/audio/MusicManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/audio/SceneMusicSource.h"

namespace Mindloft::Audio {

void MusicManager::Start() {
    // Duration and channel are copied to the sources once, so values changed on this manager later
    // do not reach them.
    for (SceneMusicSource* source : {_currentSource, _nextSource}) {
        if (source) {
            source->FadeDuration = _fadeDuration;
            source->SetOutputChannel(_outputChannel);
        }
    }
}

void MusicManager::Play(const std::string& sceneName) {
    if (!_currentSource || !_nextSource) {
        return;
    }
    // On the first call the current source may have no clip, and then there is nothing to fade
    // out.
    if (_currentSource->Clip()) {
        _currentSource->FadeOut(nullptr);
    }
    _nextSource->SetClip(GetAudioClip(sceneName));
    // The callback keeps a plain pointer to this manager, which must therefore live as long as the
    // fade can still report back.
    _nextSource->FadeIn([this](SceneMusicSource* fadedIn) { SwapSources(fadedIn); });
}

void MusicManager::SwapSources(SceneMusicSource* fadedIn) {
    // A report from a source that is no longer the next one is ignored; otherwise a repeated
    // report would swap the roles back.
    if (fadedIn == _nextSource) {
        std::swap(_currentSource, _nextSource);
    }
}

std::shared_ptr<platform::AudioClip> MusicManager::GetAudioClip(const std::string& sceneName) const {
    const std::string name = sceneName == "quenda" ? "Onboarding" : sceneName;
    // A clip in the collections wins over the one loaded by path.
    if (auto clip = FindInCollections(_collections, name)) {
        return clip;
    }
    return platform::AudioClip::Load("Scenes/Music/" + name);
}

float MusicManager::Volume() const {
    float decibels = 0.0f;
    if (_outputChannel && _outputChannel->mixer) {
        _outputChannel->mixer->GetFloat(AudioManager::kMusicVolumeParameter, decibels);
    }
    return decibels;
}

void MusicManager::SetVolume(float level) {
    if (_outputChannel && _outputChannel->mixer) {
        AudioManager* manager = AudioManager::Instance();
        // Uses the manager's threshold, so that a level gives the same decibels here as through
        // AudioManager.
        const int32_t threshold = manager ? manager->_volumeThreshold : AudioManager::kDefaultVolumeThreshold;
        _outputChannel->mixer->SetFloat(AudioManager::kMusicVolumeParameter,
                                        AudioManager::ConvertVolumeLevel(level, threshold));
    }
}

float MusicManager::Pitch() const {
    float pitch = 1.0f;
    if (_outputChannel && _outputChannel->mixer) {
        _outputChannel->mixer->GetFloat(AudioManager::kMusicPitchParameter, pitch);
    }
    return pitch;
}

void MusicManager::SetPitch(float pitch) {
    if (_outputChannel && _outputChannel->mixer) {
        _outputChannel->mixer->SetFloat(AudioManager::kMusicPitchParameter, pitch);
    }
}

platform::AudioSource* MusicManager::AudioSource() const {
    return _currentSource ? _currentSource->Source() : nullptr;
}

}  // namespace Mindloft::Audio
