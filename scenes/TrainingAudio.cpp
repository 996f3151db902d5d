/*
 * Builds the audio hub's entities under one root and wires them from the bottom up: first the
 * mixer with its exposed parameters, then the music and effects managers with a mixer group each,
 * and last the hub that refers to both and takes over the mixer.
 */
#include "scenes/TrainingAudio.h"

#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Entity.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/audio/MusicManager.h"
#include "training/platform/audio/SFXManager.h"
#include "training/platform/audio/SceneMusicSource.h"

namespace tessel::scenes {

using Mindloft::Audio::AudioManager;

AudioManager* BuildTrainingAudio(platform::Entity* root) {
    auto mixer = std::make_shared<platform::AudioMixer>("Training");
    mixer->ExposeParameter(AudioManager::kMusicVolumeParameter);
    mixer->ExposeParameter(AudioManager::kSfxVolumeParameter);
    // The pitch is given 1.0 as its starting value, the factor that leaves music unchanged.
    mixer->ExposeParameter(AudioManager::kMusicPitchParameter, 1.0f);
    auto* music = platform::Entity::Create("Music", root)->AddComponent<Mindloft::Audio::MusicManager>();
    music->_outputChannel = mixer->AddGroup("Music", AudioManager::kMusicVolumeParameter);
    music->_currentSource =
        platform::Entity::Create("Music source A", root)->AddComponent<Mindloft::SceneMusicSource>();
    music->_nextSource =
        platform::Entity::Create("Music source B", root)->AddComponent<Mindloft::SceneMusicSource>();
    auto* sfx = platform::Entity::Create("SFX", root)->AddComponent<Mindloft::Audio::SFXManager>();
    sfx->_outputChannel = mixer->AddGroup("SFX", AudioManager::kSfxVolumeParameter);
    sfx->_audioObjectsParent = platform::Entity::Create("Sounds", root);
    auto* manager = root->AddComponent<AudioManager>();
    manager->_musicManager = music;
    manager->_sfxManager = sfx;
    // The move leaves the local pointer empty, so it has to come after both AddGroup calls.
    manager->_mixer = std::move(mixer);
    return manager;
}

}  // namespace tessel::scenes
