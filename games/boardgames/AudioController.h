#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace tessel {

// The board games' sound player: seven named one-shot sounds, some at a point on the table, some on the
// table's SFX source wherever the player stands.
class AudioController : public platform::Behaviour {
public:
    enum class AudioType : int32_t {
        Move = 0,
        Win = 1,
        Lose = 2,
        ClickButton = 3,
        Random = 4,
        SuperChecker = 5,
        Explosion = 6
    };
    static constexpr float ExplosionVolume = 0.15f;

    // The controller that woke last; none before any woke.
    static AudioController* Instance() { return s_Instance->Get(); }

    // The table's non-positional source; the positional sounds get a source of their own at their point.
    platform::Ref<platform::AudioSource> SFXAudioSource;
    std::shared_ptr<platform::AudioClip> MoveAudioClip;
    std::shared_ptr<platform::AudioClip> WinAudioClip;
    std::shared_ptr<platform::AudioClip> LoseAudioClip;
    std::shared_ptr<platform::AudioClip> ClickAudioClip;
    std::shared_ptr<platform::AudioClip> RandomAudioClip;
    std::shared_ptr<platform::AudioClip> SuperCheckerAudioClip;
    std::shared_ptr<platform::AudioClip> ExplosionAudioClip;

    void PlayOneShotAudio(AudioType type, glm::vec3 soundLocation);
    // For values that arrive as numbers (scene events); unknown values play nothing.
    void PlayOneShotAudio(int32_t type, glm::vec3 soundLocation);

protected:
    void Awake() override;

private:
    void PlayOnSfxSource(const std::shared_ptr<platform::AudioClip>& clip);
    static void PlayAtPoint(const std::shared_ptr<platform::AudioClip>& clip, glm::vec3 position,
                            float volume);

    static inline platform::PerDevice<platform::Ref<AudioController>> s_Instance;
};

}  // namespace tessel
