#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace Mindloft::MiniGames::HideAndSeek {

// Marks a place on the ring where the robot can hide; it notes the scene's "Player" object when it
// starts and does nothing else.
class HiddingSpot : public platform::Behaviour {
public:
    platform::Entity* Player() const { return m_Player.Get(); }

protected:
    void Start() override;

private:
    platform::Ref<platform::Entity> m_Player;
};

}  // namespace Mindloft::MiniGames::HideAndSeek
