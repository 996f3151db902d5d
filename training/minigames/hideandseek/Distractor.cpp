/*
 * Plays a clip, draws a random pause and repeats. The wait is checked before the frame's time is
 * added, so with a pause of 1.5 s and frames of 0.5 s the clip plays on the fourth update.
 */
#include "training/minigames/hideandseek/Distractor.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace Mindloft::MiniGames::HideAndSeek {

void Distractor::Start() {
    audioSource = platform::Ref<platform::AudioSource>(GetComponent<platform::AudioSource>());
}

void Distractor::Update() {
    // With both fields at their default of 0 the first update plays at once.
    if (timeSinceLastSound < timeToWait) {
        timeSinceLastSound += static_cast<float>(platform::Time::DeltaTime());
        return;
    }
    if (audioSource) {
        audioSource->Play();
    }
    timeSinceLastSound = 0.0f;
    timeToWait = platform::Random::Range(minWaitTime, maxWaitTime);
}

}  // namespace Mindloft::MiniGames::HideAndSeek
