#include "games/boardgames/AudioController.h"

namespace tessel {

void AudioController::Awake() {
    s_Instance = platform::Ref<AudioController>(this);
}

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

void AudioController::PlayOneShotAudio(int32_t type, glm::vec3 soundLocation) {
    if (type < static_cast<int32_t>(AudioType::Move) || type > static_cast<int32_t>(AudioType::Explosion)) {
        return;
    }
    PlayOneShotAudio(static_cast<AudioType>(type), soundLocation);
}

void AudioController::PlayOnSfxSource(const std::optional<AudioClip>& clip) {
    if (clip && SFXAudioSource != nullptr) {
        SFXAudioSource->PlayOneShot(*clip, 1.0f);
    }
}

void AudioController::PlayAtPoint(const std::optional<AudioClip>& clip, glm::vec3 position, float volume) {
    if (clip && PointAudio != nullptr) {
        PointAudio->PlayClipAtPoint(*clip, position, volume);
    }
}

}  // namespace tessel
