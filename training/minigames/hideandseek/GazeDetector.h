#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Renderer;
}

namespace Mindloft::MiniGames::HideAndSeek {

// Tells when the player looks at a target: every frame in which the target is shown and lies in the
// middle of the player's view (strictly inside the threshold on both axes).
class GazeDetector : public platform::Behaviour {
public:
    using OnTargetFound = std::function<void(GazeDetector* sender)>;

    // Share of the view left out on each side: 0.25 keeps the middle half in each direction.
    float _gazeTreshold = 0.25f;

    OnTargetFound TargetFound;

    platform::Renderer* Target() const { return _gazeTarget.Get(); }
    void SetTarget(platform::Renderer* target) { _gazeTarget = platform::Ref<platform::Renderer>(target); }
    // The target's last position in the player's view (0 to 1 across and up).
    glm::vec2 TargetScreenPosition() const { return _targetScreenPosition; }

protected:
    void Update() override;

private:
    platform::Ref<platform::Renderer> _gazeTarget;
    glm::vec2 _targetScreenPosition{0.0f};
};

}  // namespace Mindloft::MiniGames::HideAndSeek
