#pragma once

#include "games/boardgames/AudioController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace Checkers {

// A sound wired in the scene: `OnEvent` raises `Event` with this component's sound.
class AudioEvent : public platform::Behaviour {
public:
    using AudioEventByParameter = platform::Event<tessel::AudioController::AudioType>;

    tessel::AudioController::AudioType AudioType = tessel::AudioController::AudioType::Move;
    AudioEventByParameter Event;

    void OnEvent() { Event.Invoke(AudioType); }
};

}  // namespace Checkers
