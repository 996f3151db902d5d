#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace Mindloft::MiniGames::HideAndSeek {

// The short-lived light a shot sends along the gun's axis.
class RevealProjectile : public platform::Behaviour {
public:
    float _timeToLive = 2.0f;
    // Metres per second along a unit direction.
    float _speed = 1.0f;

    void SetDirection(glm::vec3 direction) { _direction = direction; }
    glm::vec3 Direction() const { return _direction; }

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec3 _direction{0.0f, 0.0f, 1.0f};
};

}  // namespace Mindloft::MiniGames::HideAndSeek
