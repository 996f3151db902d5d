/*
 * Moves the light of a shot along its direction each frame and has its entity destroyed when its
 * time to live is over.
 */
#include "training/minigames/hideandseek/RevealProjectile.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/math/Vector.h"

namespace Mindloft::MiniGames::HideAndSeek {

void RevealProjectile::Start() {
    platform::Destroy(entity(), _timeToLive);
}

void RevealProjectile::Update() {
    const glm::vec3 position = entity()->Position();
    // The step is capped at the direction's length: for a unit direction, 1 m/s over 0.02 s moves
    // 0.02 m, well below the cap of 1 m.
    entity()->SetPosition(platform::math::MoveTowards(
        position, position + _direction, _speed * static_cast<float>(platform::Time::DeltaTime())));
}

}  // namespace Mindloft::MiniGames::HideAndSeek
