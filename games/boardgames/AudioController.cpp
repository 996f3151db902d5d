/*
 * Plays the board games' sounds by type, either at a point on the table or on the shared SFX
 * source. Numeric requests are range-checked and passed to the typed overload, which picks the
 * clip, the route and the volume. Both routes stay silent when their clip is missing, so a player
 * with only some clips loaded still works.
 */
#include "games/boardgames/AudioController.h"

namespace tessel {

// Replaces whatever controller was registered before, so the latest to wake on a device wins.
void AudioController::Awake() {
    s_Instance = platform::Ref<AudioController>(this);
}

// Win, Lose and Random ignore soundLocation, since they go to the SFX source.
void AudioController::PlayOneShotAudio(AudioType type, glm::vec3 soundLocation) {
    switch (type) {
        case AudioType::Move:
            PlayAtPoint(MoveAudioClip, soundLocation, 1.0f);
            break;
        case AudioType::Win:
            PlayOnSfxSource(WinAudioClip);
            break;
        case AudioType::Lose:
            PlayOnSfxSource(LoseAudioClip);
            break;
        case AudioType::ClickButton:
            PlayAtPoint(ClickAudioClip, soundLocation, 1.0f);
            break;
        case AudioType::Random:
            PlayOnSfxSource(RandomAudioClip);
            break;
        case AudioType::SuperChecker:
            PlayAtPoint(SuperCheckerAudioClip, soundLocation, 1.0f);
            break;
        case AudioType::Explosion:
            PlayAtPoint(ExplosionAudioClip, soundLocation, ExplosionVolume);
            break;
    }
}

// The check relies on the enum running without gaps from Move (0) to Explosion (6): -1 and 7
// return here. A type added after Explosion would be refused until this bound moves.
void AudioController::PlayOneShotAudio(int32_t type, glm::vec3 soundLocation) {
    if (type < static_cast<int32_t>(AudioType::Move) || type > static_cast<int32_t>(AudioType::Explosion)) {
        return;
    }
    PlayOneShotAudio(static_cast<AudioType>(type), soundLocation);
}

void AudioController::PlayOnSfxSource(const std::shared_ptr<platform::AudioClip>& clip) {
    if (clip && SFXAudioSource) {
        SFXAudioSource->PlayOneShot(clip, 1.0f);
    }
}

// A source of its own at the point, removed when the clip ends.
void AudioController::PlayAtPoint(const std::shared_ptr<platform::AudioClip>& clip, glm::vec3 position,
                                  float volume) {
    if (clip) {
        platform::AudioSource::PlayClipAtPoint(clip, position, volume);
    }
}

}  // namespace tessel
