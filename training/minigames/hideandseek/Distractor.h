#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
}

namespace Mindloft::MiniGames::HideAndSeek {

// A sound source that plays its own clip again and again after random pauses, to draw the player's
// ear away from the robot.
class Distractor : public platform::Behaviour {
public:
    float minWaitTime = 0.0f;
    float maxWaitTime = 2.0f;
    float timeToWait = 0.0f;
    float timeSinceLastSound = 0.0f;

    platform::AudioSource* AudioSource() const { return audioSource.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    platform::Ref<platform::AudioSource> audioSource;
};

}  // namespace Mindloft::MiniGames::HideAndSeek
