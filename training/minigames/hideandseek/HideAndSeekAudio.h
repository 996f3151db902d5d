/*
 * Forwards each call to the one AudioManager instance, looked up afresh each time, so callers such
 * as HideAndSeekRobot keep no pointer to it and need no null check. The methods are static and
 * share no state: a sound is named by its SFX value alone, both to start it and to stop it.
 */
#pragma once

#include <glm/glm.hpp>

#include "training/platform/audio/AudioManager.h"
#include "training/platform/audio/SFX.h"

namespace Mindloft::MiniGames::HideAndSeek {

// The game's sounds through the programme's audio hub; without a hub every sound is skipped.
struct HideAndSeekAudio {
    using SFX = Audio::SFX::HideAndSeek;

    static void Play(SFX sound) {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
            audio->Play(sound);
        }
    }
    static void Play(SFX sound, const glm::vec3& position) {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
            audio->Play(sound, position);
        }
    }
    // The caller ends the loop with Stop or StopAll, passing the same SFX value.
    static void PlayLoop(SFX sound, const glm::vec3& position) {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
            audio->PlayLoop(sound, position);
        }
    }
    static void Stop(SFX sound) {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
            audio->Stop(sound);
        }
    }
    static void StopAll(SFX sound) {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
            audio->StopAll(sound);
        }
    }
};

}  // namespace Mindloft::MiniGames::HideAndSeek
